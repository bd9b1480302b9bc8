/*
 * Follows a dish from the menu book to the warehouse and on to cooking or an instant make. The
 * first fixture opens the book, turns its pages and presses dishes; the second inherits that path
 * to arrive in the warehouse with a dish chosen, then ticks ingredients until the cook button
 * shows. Stock figures are preset close to their limits, so that shortage, full stock and capping
 * each show up after a single action.
 */
#include "engine/widgets/Label.h"
#include "management/hud/ZhuUiView.h"
#include "management/restaurant/CaiDanView.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CanTingCanView.h"
#include "management/restaurant/CangKuPopups.h"
#include "management/restaurant/CangKuView.h"
#include "services/XinShouManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class MenuBook : public GameTest {
 protected:
  static Node& book(const std::string& path) { return view<CaiDanView>().ui(path); }
  // Four dishes share a page: (4 + 3) / 4 gives page 1, (5 + 3) / 4 gives page 2.
  static Node& entry(int dish) {
    return book("ye/#" + std::to_string((dish + 3) / 4) + "/cai#" + std::to_string(dish));
  }
  // The pause lets a page turn or popup finish. Tests use a plain tap where they need to look or
  // act in the middle of the movement.
  static void press(Node& node) {
    tap(node);
    wait(0.6);
  }
  static void openBook() { press(hud().button("caidan")); }
  static Node* ring() { return XinShouLayer::getInstance()->child("xinshou_quan"); }
};

TEST_F(MenuBook, PagesTurnWithLockedDishesShownLocked) {
  launchInto(SCENE_CANTING, {{"dengji", 2}});
  openBook();
  press(book("shangyiye"));
  // A tap without the pause, so that the turning leaf can be inspected: at level 2 it carries dish
  // 4 open and dish 5 locked.
  tap(book("xiayiye"));
  EXPECT_THAT(book("fanye_animate").at<Sprite>("fanye_caishi_3_15/caishi_kaiqi_4_8_0_0").image(), HasSubstr("kaiqi_4"));
  EXPECT_THAT(book("fanye_animate").at<Sprite>("fanye_caishi_6_18/caishi_kaiqi_5_1").image(), HasSubstr("shangsuo_5"));
  press(book("xiayiye"));  // Ignored while the leaf is in the air.
  EXPECT_TRUE(book("ye/#2").isVisible());
  EXPECT_EQ(book("ye/#2/suo#5").at<Label>("@1").text(), "Lv     Open");
  press(entry(5));
  EXPECT_EQ(currentScene(), SCENE_CANTING);

  // From page 2 the first turn reaches page 3 and the second has nowhere to go. The two turns back
  // then end on page 1.
  for (int turn = 0; turn < 2; ++turn) press(book("xiayiye"));
  EXPECT_TRUE(book("ye/#3").isVisible());
  for (int turn = 0; turn < 2; ++turn) press(book("shangyiye"));
  EXPECT_TRUE(book("ye/#1").isVisible());
}

TEST_F(MenuBook, ADishInFullStockIsRefused) {
  // Stock stops at 99, so 98 is the highest count at which a dish can still be chosen.
  launchInto(SCENE_CANTING, {{"cai1_num", 99}, {"cai2_num", 98}});
  openBook();
  press(entry(1));
  EXPECT_EQ(timesPlayed("error.mp3"), 1);
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  tap(entry(2));
  EXPECT_EQ(currentScene(), SCENE_CANGKU);
}

TEST_F(MenuBook, ItsLessonRunsAtLevelOne) {
  launchInto(SCENE_CANTING, {{"dengji", 1}, {"caidan_xinshou", 43}});
  press(view<CanTingCanView>().ui("can/can3/@0"));
  openBook();
  EXPECT_LT((ring()->position() - entry(3).windowPosition()).length(), 2);
  // During the lesson a press on a dish moves the lesson on instead of leading to the warehouse,
  // so the scene stays the restaurant to the end.
  press(entry(3));
  press(entry(3));
  EXPECT_EQ(ring()->position(), book("close").windowPosition());
  press(book("close"));
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  EXPECT_FALSE(ring() || findView<CaiDanView>());
  EXPECT_EQ(saved("caidan_xinshou"), 47);
}

class Warehouse : public MenuBook {
 protected:
  static Node& store(const std::string& path) { return view<CangKuView>().ui(path); }
  static void pick(int ingredient) { press(store("cailiao/#" + std::to_string(ingredient))); }
  static std::string count(int ingredient) { return store("shuliang").childByTag(ingredient)->at<Label>("@0").text(); }
  static Node& cookButton() { return store("zhizuo/zhizuo"); }
  static Node& wayTo(const std::string& name) { return view<CangKuQianWangView>().ui("kuang/" + name); }
  static Node& quickMake(const std::string& name) { return view<CangKuKuaiSuView>().ui(name); }

  // The book opens on page 1, so a dish on page n takes n - 1 turns: dish 9 takes two. The last
  // wait lets the warehouse settle before anything is picked.
  static void chooseFromBook(int dish) {
    openBook();
    for (int page = 1; page < (dish + 3) / 4; ++page) press(book("xiayiye"));
    tap(entry(dish));
    wait(3.1);
  }

  // Ends with the quick-make popup open. The 97 in stock leaves room for just two more portions,
  // which puts the cap to the test.
  void offerQuickMake() {
    launchInto(SCENE_CANTING, {{"cai1_zhizuo", 2}, {"cai1_num", 97}, {"cailiao1_num", 45}, {"renwu1_shuaxin", 1}});
    chooseFromBook(1);
    pick(1);
    press(cookButton());
  }
};

TEST_F(Warehouse, TickingEveryIngredientLeadsToCookingAndSpendsNothing) {
  launchInto(SCENE_CANTING, {{"dengji", 1}, {"cailiao1_num", 12}});
  chooseFromBook(2);
  for (int ingredient : {10, 1, 1, 5, 3}) pick(ingredient);  // One twice, and one that is not needed.
  // Ticking takes ten off the displayed count, 12 to 2. The second tap on the same ingredient must
  // not take anything more.
  EXPECT_EQ(count(1), "2");
  // The button stays hidden until the last needed ingredient, number 2, is ticked.
  EXPECT_FALSE(cookButton().isVisible());
  pick(2);
  tap(cookButton());
  EXPECT_EQ(currentScene(), SCENE_TUDOUSHALA);
  // Ticking changes the display alone, so the save still holds 12 as cooking starts.
  EXPECT_EQ(saved("cailiao1_num"), 12);
}

TEST_F(Warehouse, AShortIngredientOffersTheWayToWhereItGrows) {
  launchInto(SCENE_CANTING, {{"cailiao2_num", 9}, {"cailiao10_num", 0}});
  chooseFromBook(2);
  pick(10);
  EXPECT_TRUE(wayTo("muchang").isVisible());
  press(wayTo("quxiao"));
  pick(2);
  // Nine pieces are too few, so the ingredient gets no tick and the popup offers the farm instead.
  EXPECT_FALSE(store("zhizuo/xuqiu/@1/dui").isVisible());
  tap(wayTo("queding"));
  EXPECT_EQ(currentScene(), SCENE_NONGCHANG);
}

TEST_F(Warehouse, BrowsingOffersTheWayUnlessTheCrateIsFullOrLocked) {
  launchInto(SCENE_CANTING, {{"cailiao1_num", 99}});
  chooseFromBook(1);
  // Leaving and returning through the warehouse button drops the chosen dish, which is why the
  // list of needs is hidden.
  goTo(SCENE_CANTING);
  tap(hud().button("cangku"));
  wait(3.1);
  EXPECT_FALSE(store("zhizuo/xuqiu").isVisible());
  pick(1);
  pick(5);
  // The two refused picks make one error sound between them, and neither opens the popup.
  EXPECT_EQ(timesPlayed("error.mp3"), 1);
  EXPECT_FALSE(findView<CangKuQianWangView>());
  pick(10);
  tap(wayTo("queding"));
  EXPECT_EQ(currentScene(), SCENE_MUCHANG);
}

TEST_F(Warehouse, AWatchedVideoMakesTheDishOnce) {
  offerQuickMake();
  tap(quickMake("shipin"));
  watchVideo();
  // This late tap must not start the cooking scene as well, nor make the dish a second time.
  tap(quickMake("zhizuo"));  // The popup is still there as the loading screen fades in.
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  EXPECT_EQ(saved("cailiao1_num"), 25);
  // Five portions on top of 97 would be 102, so the stock is cut to 99. The ingredients still cost
  // the full 20, and the number shown on return is the 5 that were made.
  EXPECT_EQ(saved("cai1_num"), 99);
  EXPECT_EQ(saved("cai1_zhizuo"), 3);
  EXPECT_EQ(saved("renwu1_num"), 1);
  EXPECT_EQ(saved("chengjiu1_num1"), 1);

  wait(3);
  EXPECT_EQ(view<CanTingCanView>().layout().children().back()->at<Label>("num").text(), "5");
  EXPECT_EQ(dishes().getZhiZuoCai(), 0);
}

TEST_F(Warehouse, AVideoClosedEarlyMakesNothing) {
  offerQuickMake();
  tap(quickMake("shipin"));
  closeVideoEarly();
  EXPECT_EQ(saved("cailiao1_num"), 45);
  EXPECT_EQ(saved("cai1_num"), 97);
  // The popup outlives the unfinished video. Once closed and opened again, it still offers
  // ordinary cooking.
  press(quickMake("close"));
  press(cookButton());
  tap(quickMake("zhizuo"));
  EXPECT_EQ(currentScene(), SCENE_HUANGYOUTUDOU);
}

TEST_F(Warehouse, TheTutorialRingsTheSaladsIngredientsInTurn) {
  launchAtStep(SCENE_CANTING, 26);
  tap(view<CanTingCanView>().tutorialPlate(2));
  wait(3.1);
  // This ingredient is not the one ringed, so its count must stay at 10.
  pick(3);
  EXPECT_EQ(count(3), "10");
  for (int tapCount = 0; tapCount < 5; ++tapCount) {
    // The ring moves after each tap and its position is read afresh, so a missing ring has to end
    // the test before it is dereferenced.
    ASSERT_TRUE(ring());
    tap(ring()->position());
    wait(0.4);
  }
  EXPECT_EQ(currentScene(), SCENE_TUDOUSHALA);
  EXPECT_EQ(saved("xinshou"), 33);
}

}  // namespace
}  // namespace game

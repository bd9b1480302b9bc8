/*
 * Takes the cook's level, the daily tasks and the achievements from counted events to their
 * popups, HUD badges and saved keys. Tests feed the managers directly, by serving dishes, spending
 * gold or changing a counter, and then use the HUD and the popups by touch. One event can move
 * several of these at once: a level-up also completes an achievement, and spending counts towards
 * tasks and achievements alike. Saved values change before the animations have ended, so checks of
 * keys can follow at once while checks of views need a wait.
 */
#include <set>

#include "HudFixture.h"
#include "engine/widgets/LoadingBar.h"
#include "management/economy/JinBiManager.h"
#include "management/progress/ChengJiuIconView.h"
#include "management/progress/ChengJiuManager.h"
#include "management/progress/ChengJiuView.h"
#include "management/progress/DengJiBuZuView.h"
#include "management/progress/RenWuManager.h"
#include "management/progress/RenWuView.h"
#include "management/progress/ShengJiView.h"
#include "management/progress/TongGuanView.h"

namespace game {
namespace {

class Progress : public HudFixture {
 protected:
  static void serve(int dishes = 1) {
    for (int i = 0; i < dishes; ++i) DengJiManager::getInstance()->addLiaoLi();
  }
  static void spend(int gold) { JinBiManager::getInstance()->xiaoFeiJinBi(gold, nullptr); }
  // The ids are collected in ascending order, which the ElementsAre checks depend on.
  static std::vector<int> savedOpenTasks() {
    std::vector<int> ids;
    for (int id = 1; id <= 10; ++id) {
      if (saved("renwu" + std::to_string(id) + "_shuaxin")) ids.push_back(id);
    }
    return ids;
  }
  /// The achievement rows in view, from the top.
  static std::vector<ChengJiuIconView*> rows() {
    std::vector<ChengJiuIconView*> found;
    for (Node* node : allNodes()) {
      if (auto* row = dynamic_cast<ChengJiuIconView*>(node)) found.push_back(row);
    }
    // Sorts by height on screen, highest first, so that at(0) is the top row whatever the order of
    // the nodes.
    std::ranges::sort(found, std::greater{}, [](const Node* row) { return row->windowPosition().y; });
    return found;
  }
};

TEST_F(Progress, ALevelUpHoldsTheHudUntilItsPopupIsConfirmed) {
  launchInto(SCENE_CANTING, {{"liaoli", 4}});
  EXPECT_EQ(levelGauge(), "0: 4/5");
  serve();
  // The fifth dish has completed the level, and until its popup is confirmed the HUD must not let
  // the player leave the scene.
  press(hud().button("nongchang"));
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  // The gauge keeps the old level, filled up, although the new one has been reached. It changes to
  // "1: 0/10" after the popup.
  EXPECT_EQ(levelGauge(), "0: 5/5");
  wait(1.8);
  EXPECT_FALSE(findView<ShengJiView>());
  wait(0.7);
  const auto& popup = view<ShengJiView>();
  // The old and the new level, 0 and 1, read together as "01".
  EXPECT_EQ(text(popup, "dengji1") + text(popup, "dengji2"), "01");
  EXPECT_TRUE(popup.ui("dengji/#1").isVisible());
  EXPECT_FALSE(popup.ui("dengji/#3").isVisible());
  tap(popup.ui("queding"));
  wait(3.1);
  EXPECT_EQ(levelGauge(), "1: 0/10");
  EXPECT_TRUE(hasBadge("chengjiu"));
  open<ChengJiuView>("chengjiu");
}

TEST_F(Progress, TheTopLevelTakes235DishesAndIsCelebratedOnce) {
  launchInto(SCENE_CANTING);
  int level = 0;
  // Dishes needed for each level in turn, 235 in all. Serving one fewer first shows that the level
  // comes exactly with the last dish.
  for (const int dishes : {5, 10, 30, 50, 60, 80}) {
    serve(dishes - 1);
    ASSERT_EQ(saved("dengji"), level);
    serve();
    ASSERT_EQ(saved("dengji"), ++level);
    EXPECT_EQ(saved<bool>("muchang5_open"), level >= 2);
    // Tiers are completed at levels 1, 3 and 6: level 2 gives 1 + 2 / 3 = 1, level 3 gives 2 and
    // level 6 gives 3.
    EXPECT_EQ(ChengJiuManager::getInstance()->getChengJiu(CHENGJIU_LEVEL).completedTiers(), 1 + level / 3);
    wait(3.1);
    tap(level < 6 ? view<ShengJiView>().ui("queding") : view<TongGuanView>().ui("queding"));
    wait(3.1);
  }
  // Beyond the top level further dishes must open no popup and leave no count in the save, while
  // the gauge stays full.
  serve(100);
  wait(4);
  EXPECT_EQ(UiLayer::getInstance()->childCount(), 0);
  EXPECT_EQ(levelGauge(), "6: 80/80");
  EXPECT_EQ(hud().at<LoadingBar>("@0/xinxi/dengji_bar").percent(), 100);
  EXPECT_EQ(saved("liaoli"), 0);
}

TEST_F(Progress, ALevelUpCutShortByQuittingOrByLeavingLocksNothing) {
  earlierRun([this] {
    launchInto(SCENE_CANTING, {{"liaoli", 4}});
    // The run ends right after the dish, before the popup. The level has been saved by then, so
    // the next launch shows it with a free HUD.
    serve();
  });
  launchInto(SCENE_CANTING);
  EXPECT_EQ(levelGauge(), "1: 0/10");

  down(hud().button("nongchang"));  // Held since before the level's last dish.
  serve(10);
  wait(2.3);
  // Lifting the finger leaves the scene in the middle of the level-up, and the new scene's HUD
  // must not inherit the lock.
  up();
  wait(3.1);
  EXPECT_EQ(levelGauge(), "2: 0/30");
  open<RenWuView>("renwu");
}

TEST_F(Progress, ALevelThatIsTooLowIsNamed) {
  launchInto(SCENE_CANGKU);
  for (const char* button : {"close", "queding"}) {
    openPopup<DengJiBuZuView>()->addDengJi(3);
    wait(0.6);
    EXPECT_EQ(text(view<DengJiBuZuView>(), "dengji"), "Cook's rank 3 open");
    press(view<DengJiBuZuView>().ui(button));
    EXPECT_FALSE(findView<DengJiBuZuView>());
  }
}

TEST_F(Progress, EveryDrawTakesOneTaskFromEachSlice) {
  launch();
  RenWuManager& tasks = *RenWuManager::getInstance();
  std::set<int> seen;
  for (int draw = 0; draw < 60; ++draw) {
    const std::vector<int> ids = savedOpenTasks();
    // The three slices are 1 to 3, 4 to 6 and 7 to 10.
    ASSERT_THAT(ids, testing::ElementsAre(testing::Le(3), testing::AnyOf(4, 5, 6), testing::Ge(7)));
    seen.insert(ids.begin(), ids.end());
    // A new set is drawn once the open tasks have been claimed, so they are marked as claimed
    // without being played.
    for (const int id : ids) tasks.changeRenWuLingQu(id, true);
    tasks.addRenWu();
  }
  // Sixty draws are enough for each of the ten to turn up. With few draws one could be missing by
  // chance.
  EXPECT_EQ(seen.size(), 10);
}

TEST_F(Progress, TasksPayOnceAndAreRenewedAfterTheLastClaim) {
  earlierRun([this] {
    launchInto(
        SCENE_CANGKU,
        {{"jinbi", 1500}, {"renwu1_shuaxin", 1}, {"renwu1_num", 2}, {"renwu4_shuaxin", 1}, {"renwu9_shuaxin", 1}});
    EXPECT_FALSE(hasBadge("renwu"));
    spend(1500);
    wait(0.5);
    EXPECT_TRUE(hasBadge("renwu"));
    // Task 10 is not open, so spending must not count towards it.
    EXPECT_EQ(saved("renwu10_num"), 0);
    const auto& popup = open<RenWuView>("renwu");
    EXPECT_THAT(text(popup, "icon/#1/info"), testing::EndsWith(" 2/3"));
    // The 1500 spent are capped at the task's goal of 1000.
    EXPECT_THAT(text(popup, "icon/#3/info"), testing::EndsWith(" 1000/1000"));
    // The first is at 2 of 3 and pays nothing, and the third is pressed twice but pays once. All
    // gold had been spent, so 800 is that one reward.
    for (const char* cell : {"icon/#1", "icon/#3", "icon/#3"}) press(popup.ui(cell));
    EXPECT_EQ(saved("jinbi"), 800);
    EXPECT_FALSE(hasBadge("renwu"));
  });
  launchInto(SCENE_CANGKU);
  // Unclaimed tasks keep the whole set in place over a restart, the claimed one included.
  EXPECT_THAT(savedOpenTasks(), testing::ElementsAre(1, 4, 9));
  RenWuManager::getInstance()->countTowards(RENWU_COOK);
  RenWuManager::getInstance()->countTowards(RENWU_SERVE, 20);
  const auto& popup = open<RenWuView>("renwu");
  EXPECT_TRUE(popup.ui("icon/#3/jinbi").child("duigou"));
  EXPECT_EQ(popup.ui<Sprite>("icon/#1/jinbi").image(), "VX/UI/renwu/jiangli_lingqu.png");
  press(popup.ui("icon/#1"));
  tap(popup.ui("icon/#2"));
  // Gives the last claim time to play out and the new set to appear. The cells are reused, so
  // picture, check mark and size must all be back to their first state.
  wait(3.75);
  EXPECT_EQ(saved("jinbi"), 1400);
  for (const Node* cell : popup.ui("icon").children()) {
    EXPECT_THAT(cell->at<Label>("info").text(), testing::HasSubstr(" 0/"));
    EXPECT_EQ(cell->at<Sprite>("jinbi").image(), "VX/UI/renwu/jiangli.png");
    EXPECT_FALSE(cell->find("jinbi/duigou"));
    EXPECT_EQ(cell->scale().x, 1);
  }
}

TEST_F(Progress, ASaveWithFourOpenTasksIsRenewedOnceTheThreeShownAreClaimed) {
  // Four finished tasks are open but the popup has three cells. Claiming those three must be
  // enough for a new set, or the hidden fourth would block it for good.
  launchInto(SCENE_CANGKU, {{"renwu1_shuaxin", 1},
                            {"renwu1_num", 3},
                            {"renwu4_shuaxin", 1},
                            {"renwu4_num", 20},
                            {"renwu7_shuaxin", 1},
                            {"renwu7_num", 3},
                            {"renwu9_shuaxin", 1},
                            {"renwu9_num", 1000}});
  const auto& popup = open<RenWuView>("renwu");
  for (const char* cell : {"icon/#1", "icon/#2", "icon/#3"}) press(popup.ui(cell));
  wait(3.75);
  EXPECT_EQ(saved("jinbi"), 1900);
  EXPECT_THAT(savedOpenTasks(), testing::SizeIs(3));
  for (const Node* cell : popup.ui("icon").children()) {
    EXPECT_THAT(cell->at<Label>("info").text(), testing::HasSubstr(" 0/"));
  }
  // The finished fourth task must be gone too, or the badge would stay lit for a reward that
  // cannot be reached.
  EXPECT_FALSE(hasBadge("renwu"));
}

TEST_F(Progress, NewAchievementsComeFirstUntilThePopupIsClosed) {
  // The first achievement starts with its three tiers complete, so the further dish below must not
  // make it new.
  launchInto(SCENE_CANGKU, {{"chengjiu1_num1", 10}, {"chengjiu1_num2", 30}, {"chengjiu1_num3", 60}});
  ChengJiuManager& achievements = *ChengJiuManager::getInstance();
  achievements.changeChengJiu(CHENGJIU_DISHES_COOKED, 1);
  achievements.changeChengJiu(CHENGJIU_PLOTS, 1);
  // One and then nine more complete two tiers, which give the single row for number 5 two stars
  // and not a second row.
  achievements.changeChengJiu(CHENGJIU_PLOTS, 9);
  spend(3200);
  EXPECT_EQ(saved("chengjiu8_num2"), 0) << "nothing carries over";
  wait(2);
  // Two achievements are new, but the button carries one particle effect and not one for each.
  EXPECT_EQ(hud().button("chengjiu").children("huanrao_par").size(), 1);

  const auto& popup = open<ChengJiuView>("chengjiu");
  // Turns a row into text: its number, a star for each visible one, "new" if marked, and "done"
  // when the progress display is hidden. "5 ** new" is number 5 with two stars and more to reach.
  const auto describe = [](const ChengJiuIconView* row) {
    return std::to_string(row->getIconNum()) + " " +
           std::string(std::ranges::count_if(row->ui("xing").children(), &Node::isVisible), '*') +
           (row->ui("new").isVisible() ? " new" : "") + (row->ui("jindu").isVisible() ? "" : " done");
  };
  EXPECT_EQ(describe(rows().at(0)), "8 * new");
  EXPECT_EQ(describe(rows().at(1)), "5 ** new");
  EXPECT_EQ(describe(rows().at(2)), "1 *** done");
  EXPECT_EQ(text(*rows().at(1), "info"), translate("chengjiu15"));

  // Dragging upwards scrolls down the list, and three swipes reach its end.
  for (int swipe = 0; swipe < 3; ++swipe) drag({600, 100}, {600, 500});
  EXPECT_EQ(describe(rows().back()), "7 ");
  EXPECT_FLOAT_EQ(popup.ui("jindu").box().y, popup.ui("jindu_tiao").box().y);

  press(popup.ui("close"));
  wait(0.5);
  EXPECT_FALSE(hasBadge("chengjiu"));
  EXPECT_FALSE(hud().button("chengjiu").child("huanrao_par"));
  open<ChengJiuView>("chengjiu");
  // Closing the popup has cleared the marks, so the rows are back in the order of their numbers.
  EXPECT_EQ(rows().at(0)->getIconNum(), 1);
}

}  // namespace
}  // namespace game

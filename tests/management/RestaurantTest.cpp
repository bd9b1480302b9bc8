/*
 * Plays the restaurant by tap, drag and wait, then compares the saved values, the node tree and
 * the sounds with what the day should have left behind. A typical test launches with presets,
 * reads the wanted dish off an order bubble, drags that plate to the customer's table and repeats
 * this until ten customers bring up the day's banner. The helpers look up live views, so a test
 * has to launch a scene before it calls them. The second fixture builds on the first to buy room
 * styles in the shop and to check the images they change.
 */
#include <set>

#include "engine/widgets/Label.h"
#include "management/economy/GouMaiView.h"
#include "management/hud/ZhuUiView.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CanTingCanView.h"
#include "management/restaurant/CanTingView.h"
#include "management/restaurant/DayView.h"
#include "management/restaurant/GuKeManager.h"
#include "management/restaurant/GuKeView.h"
#include "management/restaurant/ZhuangXiuView.h"
#include "services/XinShouManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Restaurant : public GameTest {
 protected:
  /// At level 2, whose menu is always dishes 1 to 4, with ten portions of each.
  void open(Store::Values presets = {}) {
    // A key that is already present is left alone by insert, so a test's own presets win: passing
    // dengji 0 starts at level 0 and still gets ten portions of each dish.
    presets.insert({{"dengji", 2}, {"cai1_num", 10}, {"cai2_num", 10}, {"cai3_num", 10}, {"cai4_num", 10}});
    launchInto(SCENE_CANTING, presets);
  }

  static Node& room(const std::string& path) { return view<CanTingView>().ui(path); }
  static Node& tableTop(int table) { return room("zhuozi/#" + std::to_string(table) + "/zhuozi"); }
  // Looks the dish up in the first visible row of plates, since hidden rows can hold a child with
  // the same tag. One row must be visible, as the search result is dereferenced at once.
  static Node& plate(int dish) {
    const std::vector<Node*> rows = view<CanTingCanView>().ui("can").children();
    return (*std::ranges::find_if(rows, &Node::isVisible))->at("#" + std::to_string(dish));
  }
  static int seated() { return room("guke").childCount(); }

  /// Reads an order off its bubble, as a player would.
  static int awaitOrder() {
    Sprite* icon = nullptr;
    // Stops at the first customer, in child order, whose bubble has an icon, and keeps that icon
    // for the parsing below.
    const auto hasOrder = [&icon] {
      for (const Node* body : room("guke").children()) {
        if (!icon) icon = dynamic_cast<Sprite*>(body->find("xuqiu_view/xuqiu/icon"));
      }
      return icon != nullptr;
    };
    // Throws because an ASSERT cannot return from a function that gives a value. The number
    // follows the last underscore of the image name, and stoi stops at the dot: "3.png" gives 3.
    if (!waitUntil(hasOrder)) throw Stuck("nobody orders");
    return std::stoi(icon->image().substr(icon->image().rfind('_') + 1));
  }

  /// Carries a dish to a table by way of the aisle, so that it passes no other table.
  static void carry(int dish, int table) {
    down(plate(dish));
    // The door's x marks the aisle and the table's y its row, so the drag first changes rows in
    // the aisle and then moves straight across to the table.
    glide(Vec2{Spot(room("men/#1")).x, Spot(tableTop(table)).y});
    glide(tableTop(table));
    up();
    wait(0.35);
  }

  /// Serves the customers as they come, and tells what they had.
  static std::vector<int> serve(int count) {
    std::vector<int> served;
    for (int i = 0; i < count; ++i) {
      served.push_back(awaitOrder());
      // Customer records count from 1, so round i looks up record i + 1. This relies on customers
      // being served in the order they came, with the awaited order belonging to that same record.
      carry(served.back(), customers().getGuKe(i + 1).table);
    }
    return served;
  }

  // Ten servings use up a day's customers. A failed ASSERT leaves just this helper, not the test
  // that called it.
  static void awaitBanner() {
    serve(10);
    ASSERT_TRUE(waitUntil(findView<DayView>));
  }
};

TEST_F(Restaurant, AWholeDayIsPaidCountedAndSaved) {
  open({{"renwu3_shuaxin", 1}, {"renwu4_shuaxin", 1}});
  // Indexed by dish number, so entry 0 is a filler.
  constexpr int kPrices[] = {0, 30, 80, 100, 120};
  const std::vector<int> orders = serve(10);
  ASSERT_TRUE(waitUntil(findView<DayView>));

  // The orders are random, so the expected gold and stock are worked out from what was served.
  // Three orders of dish 2, for instance, add 240 gold and leave 7 portions.
  int gold = 1000;
  for (int dish : orders) gold += kPrices[dish];
  EXPECT_EQ(saved("jinbi"), gold);
  for (int dish = 1; dish <= 4; ++dish) {
    const int left = 10 - static_cast<int>(std::ranges::count(orders, dish));
    EXPECT_EQ(saved("cai" + std::to_string(dish) + "_num"), left);
    EXPECT_EQ(plate(dish).at<Label>("num").text(), std::to_string(left));
  }
  EXPECT_EQ(saved("cunqianguan"), 200);
  EXPECT_EQ(saved("liaoli"), 10);
  EXPECT_EQ(saved("renwu3_num"), 10);
  EXPECT_EQ(saved("renwu4_num"), 10);
  EXPECT_EQ(view<DayView>().ui<Label>("num").text(), "1");
  EXPECT_EQ(timesPlayed("VX/REN/jinru.mp3"), 10);

  wait(3.1);
  EXPECT_FALSE(findView<DayView>());
  // A new order proves that the next day has begun, while the saved count must still be 1.
  awaitOrder();
  EXPECT_EQ(saved("day"), 1);
}

TEST_F(Restaurant, ADayOfWorkSurvivesARestart) {
  earlierRun([this] {
    // Opening dish 1 by itself makes the outcome exact: ten servings at 30 turn 1000 gold into
    // 1300 and 12 portions into 2.
    launchInto(SCENE_CANTING, {{"dengji", 2}, {"cai1_open", true}, {"cai1_num", 12}, {"renwu3_shuaxin", 1}});
    awaitBanner();
  });
  launchInto(SCENE_CANTING);
  EXPECT_EQ(hud().goldFigure().text(), "1300");
  EXPECT_EQ(hud().piggyBank().at<Label>("num").text(), "200");
  EXPECT_TRUE(hud().button("renwu").at("tanhao").isVisible());
  EXPECT_EQ(plate(1).at<Label>("num").text(), "2");
  EXPECT_FALSE(findView<DayView>());
  EXPECT_EQ(saved("day"), 1);
}

TEST_F(Restaurant, ADayIsCountedOnceWhenASwitchTakesItsBannerAway) {
  open();
  awaitBanner();
  // Leaves while the banner is still up. Neither the return nor the next order may count the same
  // day a second time.
  goTo(SCENE_CANGKU);
  goTo(SCENE_CANTING);
  EXPECT_FALSE(findView<DayView>());
  awaitOrder();
  EXPECT_EQ(saved("day"), 1);
}

TEST_F(Restaurant, TheBannerLeavesALoadingScreenAlone) {
  open();
  awaitBanner();
  // The banner is gone by 3.1 seconds, so leaving at 2.2 lets its ending fall close to the scene
  // switch, which must still arrive at the warehouse.
  wait(2.2);
  goTo(SCENE_CANGKU);
  EXPECT_TRUE(findByClass("CangKuView"));
}

TEST_F(Restaurant, TheLastCustomerLeftEatingDoesNotPayButEndsTheDay) {
  launchInto(SCENE_CANTING, {{"dengji", 2}, {"cai1_open", true}, {"cai1_num", 10}});
  serve(10);
  // The tenth customer has been served but has not finished eating, so the day is still open at
  // this point. Coming back closes it with nine payments: 1000 + 9 * 30 = 1270.
  goTo(SCENE_CANGKU);
  EXPECT_EQ(saved("day"), 0);
  goTo(SCENE_CANTING);
  EXPECT_TRUE(findView<DayView>());
  EXPECT_EQ(saved("jinbi"), 1000 + 9 * 30);
  EXPECT_EQ(saved("day"), 1);
}

TEST_F(Restaurant, CustomersFillTheLeftChairsFirstAndWaitThroughAnErrand) {
  open();
  // Long enough for the eight chairs to fill with nobody being served.
  wait(40);
  std::vector<int> places;
  std::vector<int> looks;
  for (const GUKE_PRO& slot : customers().records()) {
    // Packs table and chair into one number: table 3, chair 2 becomes 32. An empty record gives 0,
    // which is why the last two of the ten entries are 0.
    places.push_back(slot.table * 10 + slot.chair);
    looks.push_back(slot.look);
  }
  EXPECT_THAT(places, ElementsAre(11, 21, 31, 41, 12, 22, 32, 42, 0, 0));
  // Looks repeat after six, so the seventh customer has look 1 again.
  EXPECT_THAT(looks, ElementsAre(1, 2, 3, 4, 5, 6, 1, 2, 0, 0));
  goTo(SCENE_CANGKU);
  goTo(SCENE_CANTING);
  EXPECT_EQ(seated(), 8);
  for (const Node* body : room("guke").children()) {
    // The a term of the window transform is the horizontal scale, and it turns negative when a
    // node is flipped left to right.
    EXPECT_GT(body->at("xuqiu_view/xuqiu/icon").toWindow().a, 0) << "a dish is mirrored";
  }
}

TEST_F(Restaurant, OneDragServesOneCustomerAndOnlyWhatWasOrdered) {
  launchInto(SCENE_CANTING, {{"cai1_open", true}, {"cai1_num", 2}, {"cai2_num", 2}});
  wait(16);  // Two sit at the first table, and all have ordered dish 1.
  // The wrong dish must change nothing: no serving is counted here, and dish 2 still has both
  // portions at the end.
  carry(2, 1);
  EXPECT_EQ(saved("liaoli"), 0);
  carry(1, 1);
  EXPECT_EQ(saved("liaoli"), 1);
  // Serving does not pay at once. The gold arrives later, and after both customers it is 1000 + 2
  // * 30 = 1060.
  EXPECT_EQ(saved("jinbi", 1000), 1000);
  carry(1, 1);
  wait(2);
  EXPECT_EQ(saved("jinbi"), 1060);
  EXPECT_EQ(saved("cai2_num"), 2);

  // With its two portions gone, the plate shows another image, and a tap on it leads to the
  // warehouse with dish 1 already chosen.
  EXPECT_THAT(plate(1).at<Sprite>("icon").image(), HasSubstr("/hui/"));
  tap(plate(1));
  EXPECT_EQ(currentScene(), SCENE_CANGKU);
  EXPECT_EQ(dishes().getZhiZuoCai(), 1);
}

TEST_F(Restaurant, ALevelUpFreezesTheRoomAndOpensAFreshDay) {
  // One serving takes liaoli from 4 to 5, which triggers the level-up.
  open({{"dengji", 0}, {"liaoli", 4}});
  wait(7);
  carry(awaitOrder(), 1);
  // The freeze has to hold before the popup appears, so pressing a plate right after the serving
  // must not start a drag.
  down(plate(1));
  EXPECT_FALSE(draggedCopy());
  up();
  ASSERT_TRUE(waitUntil([] { return findByClass("ShengJiView"); }));
  const int arrivals = timesPlayed("VX/REN/jinru.mp3");
  // Seven seconds were enough for an order at the start of this test, so an unchanged arrival
  // count shows that the room stands still.
  wait(7);
  EXPECT_EQ(timesPlayed("VX/REN/jinru.mp3"), arrivals);

  tap(dynamic_cast<BaseView*>(findByClass("ShengJiView"))->ui("queding"));
  wait(3.1);
  // The interrupted day is dropped without being counted, and the plates mark dish 3 as new but
  // not dish 2.
  EXPECT_EQ(seated(), 0);
  EXPECT_EQ(saved("day"), 0);
  EXPECT_TRUE(plate(3).child("new"));
  EXPECT_FALSE(plate(2).child("new"));
}

TEST_F(Restaurant, TheMenuIsAnyFourOfTheUnlockedDishes) {
  open({{"dengji", 3}});
  const std::vector<int> unlocked{1, 2, 3, 4, 5, 8, 9};
  std::set<int> seen;
  // If each draw takes 4 of the 7 dishes evenly, one given dish stays unseen through 30 draws with
  // a chance of (3/7)^30, about 1 in 100 billion. The set is sorted, so the expected list must be
  // ascending.
  for (int day = 0; day < 30; ++day) {
    dishes().initCaiOpen();
    const std::vector<int> menu = dishes().getCaiOpenList();
    EXPECT_EQ(menu.size(), 4U);
    seen.insert(menu.begin(), menu.end());
  }
  EXPECT_THAT(seen, testing::ElementsAreArray(unlocked));
}

TEST_F(Restaurant, TheTutorialLeadsFromTheFirstOrderToTheWarehouse) {
  launchInto(SCENE_CANTING, {{"xinshou", 0}});
  EXPECT_EQ(awaitOrder(), 1);
  // Ten seconds without a second arrival show that the tutorial holds further customers back.
  wait(10);
  EXPECT_EQ(seated(), 1);
  tap(plate(1));  // Any touch only dismisses the first bubble.
  tap(plate(2));
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  tap(plate(1));
  EXPECT_EQ(currentScene(), SCENE_CANGKU);
  EXPECT_EQ(tutorial().getXinShouIndex(), 3);
}

TEST_F(Restaurant, TheTutorialsSecondCustomerComesOnceTheFirstIsServed) {
  launchInto(SCENE_CANTING, {{"xinshou", 0}, {"cai1_num", 5}});
  awaitOrder();
  tutorial().setXinShouIndex(8);  // As after the first cooking.
  // Entering the scene again lets it pick up the step that was just set.
  goTo(SCENE_CANTING);
  EXPECT_TRUE(EffectLayer::getInstance()->child("move_head"));
  carry(1, 1);
  EXPECT_FALSE(EffectLayer::getInstance()->child("move_head"));
  EXPECT_EQ(saved("xinshou"), 10);
  EXPECT_EQ(awaitOrder(), 2);
  tap(plate(2));
  EXPECT_EQ(tutorial().getXinShouIndex(), 12);
}

class Decoration : public Restaurant {
 protected:
  static Node& shop(const std::string& path) { return view<ZhuangXiuView>().ui(path); }
  static void openShop() {
    tap(hud().button("zhuangxiu"));
    wait(0.6);
  }
  // Expects a style that is not owned yet, as the tap on its icon must open the purchase popup.
  // The waits let each popup settle before the next tap.
  static void buy(int category, int style) {
    tap(shop("tool/#" + std::to_string(category)));
    tap(shop("icon/#" + std::to_string(style) + "/icon"));
    wait(0.6);
    tap(view<GouMaiView>().ui("queding"));
    wait(0.6);
  }
};

TEST_F(Decoration, AStyleIsBoughtThenChosenAndKept) {
  earlierRun([this] {
    open({{"jinbi", 1500}});
    openShop();
    buy(7, 3);
    EXPECT_EQ(saved("jinbi"), 0);
    EXPECT_EQ(saved("chengjiu7_num1"), 1);
    EXPECT_EQ(saved("zhuangxiu_zhuoyi"), 1);
    // Buying does not apply a style. The second tap on the icon, now that it is owned, does.
    tap(shop("icon/#3/icon"));
    EXPECT_THAT(room("zhuozi/#4").at<Sprite>("yizi#2").image(), EndsWith("yizi_3.png"));
  });
  launchInto(SCENE_CANTING);
  EXPECT_THAT(room("zhuozi/#1").at<Sprite>("zhuozi").image(), EndsWith("zhuozi_3.png"));
  openShop();
  tap(shop("tool/#7"));
  EXPECT_TRUE(shop("icon/#2/suo").isVisible());
  EXPECT_FALSE(shop("icon/#3/suo").isVisible());
}

TEST_F(Decoration, OneCoinShortBuysNothing) {
  // The style costs 500. Both the gold and the lock must stay as they were.
  open({{"jinbi", 499}});
  openShop();
  buy(2, 2);
  EXPECT_TRUE(findByClass("GouMaiBuGouView"));
  EXPECT_EQ(saved("jinbi"), 499);
  EXPECT_TRUE(shop("icon/#2/suo").isVisible());
}

TEST_F(Decoration, EveryStyleCanBeBoughtAndChangesItsOwnPartOfTheRoom) {
  // The exact price of the fourteen purchases together, so ending at 0 shows that each went
  // through and was charged once.
  open({{"jinbi", 12800}});
  openShop();
  const char* const parts[] = {"men", "penzai", "qiang", "diban", "ditan", "chuang", "zhuozi/#1/zhuozi"};
  for (int category = 1; category <= 7; ++category) {
    for (int style : {2, 3}) {
      buy(category, style);
      const std::string tag = std::to_string(style);
      tap(shop("icon/#" + tag + "/icon"));
      // Doors are separate nodes of which the chosen one is shown, whereas the other categories
      // swap the image of a single node.
      if (category == 1) {
        EXPECT_TRUE(room("men/#" + tag).isVisible() && !room("men/#1").isVisible());
      } else {
        EXPECT_THAT(view<CanTingView>().ui<Sprite>(parts[category - 1]).image(), EndsWith(tag + ".png"));
      }
    }
  }
  EXPECT_EQ(saved("jinbi"), 0);
}

}  // namespace
}  // namespace game

/*
 * Drives the HUD the way a player does and checks which buttons it offers, where they lead and
 * when they are refused. Launch values put the game into a certain scene, tutorial step or state
 * of the farm, and taps then move it on. Where only the HUD's calls to the scene matter, a
 * counting scene takes the real one's place. Visible buttons are compared as one string, so a
 * button too many fails just like a missing one.
 */
#include "HudFixture.h"
#include "framework/SceneHooks.h"
#include "management/progress/ChengJiuView.h"
#include "management/progress/DengJiManager.h"
#include "management/progress/RenWuView.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

class Hud : public HudFixture {
 protected:
  /// A scene that only counts what the HUD asks of it.
  struct CountingScene : Node, NextListener, UpgradeListener {
    int nexts = 0;
    int toggles = 0;
    void onNext() override { ++nexts; }
    // Entering and leaving upgrade mode both arrive here, so this counts switches in either
    // direction.
    void addShengJi() override { ++toggles; }
  };

  static CountingScene& replaceScene() {
    auto* scene = create<CountingScene>();
    // The real scene has to go first, so that the counting one is alone on the layer.
    MainLayer::getInstance()->removeAllChildren();
    MainLayer::getInstance()->addUINode(scene);
    return *scene;
  }

  // Names follow the order of this list, not their place on screen, and the expected strings
  // depend on it.
  static std::string shownButtons() {
    std::string shown;
    for (const std::string name :
         {"chognzhi", "zhuangxiu", "shengji", "shengji_guanbi", "caidan", "renwu", "chengjiu", "canting", "cangku",
          "muchang", "nongchang", "cangku_muchang", "cangku_nongchang", "cunqianguan", "xiayibu"}) {
      if (hud().button(name).isShown()) shown += (shown.empty() ? "" : " ") + name;
    }
    return shown;
  }

  static void travel(std::string_view button) {
    tap(hud().button(button));
    // Long enough for the loading between two scenes to finish.
    wait(3.1);
  }
  static bool isRinged(const Node& node) {
    const Node* ring = XinShouLayer::getInstance()->child("xinshou_quan");
    // The centre of the ring must lie within the node's box. Without a ring the answer is false.
    return ring && node.windowBox().contains(ring->windowPosition());
  }
};

TEST_F(Hud, ItsButtonsLeadRoundThePlacesAndEachPlaceHasItsOwn) {
  launchInto(SCENE_HOME);
  EXPECT_EQ(shownButtons(), "");
  goTo(SCENE_CANTING);
  const std::map<CURRENTSCENE, std::string> expected = {
      {SCENE_CANTING, "chognzhi zhuangxiu caidan renwu chengjiu cangku muchang nongchang cunqianguan"},
      {SCENE_CANGKU, "chognzhi caidan renwu chengjiu canting muchang nongchang cunqianguan"},
      {SCENE_MUCHANG, "chognzhi shengji caidan renwu chengjiu canting nongchang cangku_muchang cunqianguan"},
      {SCENE_NONGCHANG, "chognzhi shengji caidan renwu chengjiu canting muchang cangku_nongchang cunqianguan"}};
  // The order is a route: each button has to be on show in the place reached just before it, as
  // cangku_muchang is only in SCENE_MUCHANG.
  for (const auto& [button, scene] : {std::pair{"cangku", SCENE_CANGKU},
                                      {"muchang", SCENE_MUCHANG},
                                      {"cangku_muchang", SCENE_CANGKU},
                                      {"nongchang", SCENE_NONGCHANG},
                                      {"cangku_nongchang", SCENE_CANGKU},
                                      {"canting", SCENE_CANTING}}) {
    travel(button);
    // Ends the test at the first wrong turn, because the next button might not exist there.
    ASSERT_EQ(currentScene(), scene) << button;
    EXPECT_EQ(shownButtons(), expected.at(scene));
  }
}

TEST_F(Hud, NextMovesTheDishOnOnceEvenWhileAllElseIsRefused) {
  launchInto(SCENE_HUANGYOUTUDOU, {{"xinshou", 10}});
  EXPECT_EQ(shownButtons(), "chognzhi");
  const CountingScene& dish = replaceScene();
  // From here on the HUD refuses its other buttons, as the press on chognzhi shows, while xiayibu
  // must still get through.
  DengJiManager::getInstance()->setIsShengJi(true);
  hud().addNextVisible(true);
  press(hud().button("chognzhi"));
  EXPECT_EQ(UiLayer::getInstance()->childCount(), 0);
  tap(hud().button("xiayibu"));
  // The second tap follows at once and must not move the dish on again.
  tap(hud().button("xiayibu"));
  EXPECT_EQ(dish.nexts, 1);
}

TEST_F(Hud, UpgradeModeClearsTheBottomUntilItIsLeftOrTheSceneChanges) {
  launchInto(SCENE_NONGCHANG);
  const std::string usual = shownButtons();
  const CountingScene& land = replaceScene();
  press(hud().button("shengji"));
  EXPECT_EQ(shownButtons(), "chognzhi shengji_guanbi cunqianguan");
  press(hud().button("shengji_guanbi"));
  EXPECT_EQ(shownButtons(), usual);
  // Upgrade mode is left on here so that the scene change has something to undo.
  press(hud().button("shengji"));
  // In, out and in again.
  EXPECT_EQ(land.toggles, 3);
  goTo(SCENE_NONGCHANG);
  EXPECT_EQ(shownButtons(), usual);
}

TEST_F(Hud, BadgesTellOfWhatIsRipeAndOfUpgradesThatCanBePaid) {
  const int now = static_cast<int>(options.clock);
  // The crop was sown 50 seconds ago and is not ripe at launch but is 8 seconds later. The animals
  // start from now and need longer, so their badge comes only after the further 30. The 400 gold
  // is enough for an upgrade on the farm but not in the pen.
  launchInto(SCENE_CANGKU, {{"jinbi", 400},
                            {"nongchang1_zhongzi", 1},
                            {"nongchang1_zhongzi_time", now - 50},  //
                            {"muchang1_dengji", 2},
                            {"muchang1_dongwu", 5},
                            {"muchang1_dongwu_time", now}});
  EXPECT_FALSE(hasBadge("nongchang"));
  wait(8);
  EXPECT_TRUE(hasBadge("nongchang"));
  EXPECT_FALSE(hasBadge("muchang"));
  wait(30);
  EXPECT_TRUE(hasBadge("muchang"));
  travel("nongchang");
  EXPECT_TRUE(hasBadge("shengji"));
  travel("muchang");
  EXPECT_FALSE(hasBadge("shengji")) << "the pen's second upgrade costs 800";
}

TEST_F(Hud, TheTutorialEndsWithTheTasksAndTheAchievements) {
  launchInto(SCENE_CANTING, {{"xinshou", 33}});
  EXPECT_TRUE(isRinged(hud().button("renwu")));
  // While the ring is on renwu, these buttons must neither open a popup nor change the scene.
  for (const char* other : {"chengjiu", "nongchang", "cunqianguan"}) press(hud().button(other));
  EXPECT_EQ(UiLayer::getInstance()->childCount(), 0);
  EXPECT_EQ(currentScene(), SCENE_CANTING);

  // Presses close twice: the first press comes before the ring and must be refused, the second
  // comes once the ring has moved onto the button.
  const auto closeWhenRinged = [](const BaseView& popup) {
    press(popup.ui("close"));
    ASSERT_FALSE(popup.isClosing()) << "too early";
    wait(0.5);
    EXPECT_TRUE(isRinged(popup.ui("close")));
    press(popup.ui("close"));
  };
  closeWhenRinged(open<RenWuView>("renwu"));
  // Closing each popup moves the saved step on by 3, from 33 to 36 and then to 39.
  EXPECT_EQ(saved("xinshou"), 36);
  EXPECT_TRUE(isRinged(hud().button("chengjiu")));
  closeWhenRinged(open<ChengJiuView>("chengjiu"));
  EXPECT_EQ(saved("xinshou"), 39);
  // The sum is 0 only if both layers are empty, so neither a ring nor a popup is left behind.
  EXPECT_EQ(XinShouLayer::getInstance()->childCount() + UiLayer::getInstance()->childCount(), 0);
}

TEST_F(Hud, TheMenuTutorialAllowsOnlyTheMenu) {
  launchInto(SCENE_CANTING, {{"dengji", 1}, {"caidan_xinshou", 43}});  // The counter starts it.
  press(hud().button("renwu"));
  EXPECT_EQ(UiLayer::getInstance()->childCount(), 0);
  // The one button this tutorial accepts: it opens the menu and takes the step from 43 to 45.
  tap(hud().button("caidan"));
  EXPECT_EQ(tutorial().getCaiDanXinShouIndex(), 45);
  EXPECT_TRUE(findByClass("CaiDanView"));
}

}  // namespace
}  // namespace game

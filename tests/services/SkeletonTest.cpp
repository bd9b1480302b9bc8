/*
 * Checks skeleton figures by their timing, their place in the window and what happens when their
 * data is absent. Figures are added to the main layer, so a scene has to be launched first. Poses
 * are then read from child nodes after measured waits.
 */
#include "engine/skeleton/Skeleton.h"

#include "services/DragonBonesManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Skeletons : public GameTest {
 protected:
  static Node* figure(ALIGNTYPE align, int playTimes, const std::string& name = "chongzi") {
    return MainLayer::getInstance()->addChild(
        DragonBonesManager::getInstance()->getActionNodeFromDragonBones(name, align, SCALE_FIT, playTimes));
  }
};

TEST_F(Skeletons, TheInsectFollowsItsKeysAsOftenAsAsked) {
  launchInto(SCENE_DITU);
  const Node& twice = figure(ALIGN_CENTER, 2)->at("@0/body");
  const Node& endless = figure(ALIGN_NONE, 0)->at("@0/body");
  const Node& byItsOwnCount = figure(ALIGN_NONE, -1)->at("@0/body");
  wait(0.6);
  // The checks at 0.6, 1.8 and 3.0 seconds lie one cycle of 1.2 apart. By 3.0 the figure played
  // twice has rested since 2.4, while the others are in their third round.
  EXPECT_NEAR(twice.position().y, 24, 0.1);
  EXPECT_NEAR(twice.rotation(), 5, 0.1);
  wait(0.4);
  EXPECT_EQ(twice.at<Sprite>("neck/head").image(), "xvq_4/chongzi/head_blink.png");
  wait(0.8);
  EXPECT_EQ(twice.at<Sprite>("neck/head").image(), "xvq_4/chongzi/head.png");
  EXPECT_NEAR(twice.position().y, 24, 0.1);
  wait(1.2);
  EXPECT_EQ(twice.position(), (Vec2{20, 0}));
  EXPECT_NEAR(endless.position().y, 24, 0.1);
  EXPECT_NEAR(byItsOwnCount.position().y, 24, 0.1);
}

TEST_F(Skeletons, AreScaledAndPlacedInTheWindow) {
  options.size = {2420, 1600};
  launchInto(SCENE_DITU);
  // The middle is 2420 / 2 = 1210 and 1600 / 2 = 800; the top place is 1600 - 680 = 920.
  const std::pair<ALIGNTYPE, Vec2> places[] = {{ALIGN_BOTTOM_CENTER, {1210, 680}},
                                               {ALIGN_TOP_CENTER, {1210, 920}},
                                               {ALIGN_CENTER, {1210, 800}},
                                               {ALIGN_RIGHT_TOP, {0, 0}}};
  for (const auto& [align, place] : places) EXPECT_EQ(figure(align, 1)->position(), place);
  EXPECT_EQ(figure(ALIGN_CENTER, 1)->scale(), (Vec2{2, 2}));
}

TEST_F(Skeletons, WhatIsNotThereIsReportedAndShowsNothing) {
  launchInto(SCENE_DITU);
  EXPECT_EQ(figure(ALIGN_CENTER, 1, "hudie")->childCount(), 0);
  skeletons().loadSkeletons("common/hei.png");
  // TearDown() compares this list in order, so the wanted misses must be named.
  expectedMissing = {"skeleton hudie_armature", "common/hei.png"};
}

}  // namespace
}  // namespace game

/*
 * Plays one dish up to a chosen step and then checks that step's rules by hand. The fixture's
 * cookTo starts the cooking and lets the robot carry on until the wanted step, with no copy in
 * hand. From there a test drives the finger itself with take, steer, tap and up, and reads the
 * outcome from the step number and from nodes of the current layout. Steps only go forward here,
 * so checks within a test follow the order of the recipe.
 */
#include "support/KitchenTest.h"

namespace game {
namespace {

class Steak : public KitchenTest {
 protected:
  void cookTo(int wanted) {
    startCooking(7);
    cookUntilStep(wanted);
  }
  static Node& layout() { return currentMoment().view->layout(); }
  static void tapTimes(const char* button, int times) {
    for (int i = 0; i < times; ++i) tap(node(button));
  }
};

TEST_F(Steak, TheBeefIsTenderAfter128BlowsAcrossReleases) {
  cookTo(275);
  wait(0.7);
  // Each call is one whole drag, so pounding twice shows that progress outlives a release. A
  // failed ASSERT inside leaves only the lambda, not the test.
  const auto pound = [](int blows) {
    const Vec2 beef = Spot(node("qie/niurou/niupai"));
    ASSERT_TRUE(take(layout(), "chuizi"));
    wait(0.5);
    // The x offset flips between 130 and 131, because a finger that stays put sends no move.
    for (int i = 0; i < blows; ++i) move(beef + Vec2{130.f + static_cast<float>(i % 2), -30});
    up();
    wait(0.4);
  };
  pound(127);
  EXPECT_EQ(step(), 275);
  // The bar stands at 254 of 255 after 127 blows, so a blow is worth 2; the 128th would make 256
  // and passes the end.
  EXPECT_FLOAT_EQ(node("jindu/tiao").scale().x, 254.f / 255);
  pound(1);
  EXPECT_EQ(step(), 276);
}

TEST_F(Steak, TheCarrotIsAllSlicesWhichAnyTouchPicksUp) {
  cookTo(279);
  wait(1);
  for (const Node* piece : node("qie/huluobo/huluobo").children()) EXPECT_FALSE(piece->isVisible());
  for (const Node* slice : node("qie/huluobo/huluobo_pian").children()) EXPECT_TRUE(slice->isVisible());
  down({1200, 670});
  EXPECT_TRUE(draggedCopy());
}

TEST_F(Steak, TheVegetablesCookOnlyWithinTheirOwnBandAndNeverBurn) {
  cookTo(292);
  wait(0.4);
  const auto heat = [] { return node("wenduji/tiao").scale().y; };
  const auto progress = [] { return node("jindu/tiao").scale().x; };
  tapTimes("mianban/shang", 5);
  ASSERT_TRUE(waitUntil([&] { return progress() > 0; }));
  EXPECT_NEAR(heat(), 0.5225f, 0.0126f);
  wait(10);
  EXPECT_EQ(heat(), 1);
  EXPECT_NEAR(progress(), 0.135f, 0.006f);  // 0.34 of band at 0.025 a tick.
  EXPECT_EQ(step(), 292);
  // Kept so that the second wait sees new progress, not what the upper band already gave.
  const float before = progress();
  tapTimes("mianban/xia", 5);
  ASSERT_TRUE(waitUntil([&] { return progress() > before; }));
  EXPECT_NEAR(heat(), 0.84f, 0.011f);
}

TEST_F(Steak, TheLadleStaysFullUntilThePlateAndGoesBackEmpty) {
  cookTo(295);
  const Node& load = node("cailiao/cailiao2/shao/@0");
  ASSERT_TRUE(take(layout(), "cailiao/cailiao2/shao"));
  steer(node("guo/guo"), kSkimmerTip);
  up();  // While the scooping clip plays.
  wait(1);
  EXPECT_EQ(step(), 295);
  EXPECT_TRUE(load.isShown());
  cookUntilStep(296);
  EXPECT_FALSE(load.isVisible());
  EXPECT_TRUE(node("cailiao/cailiao2/panzi/@0").isShown());
}

TEST_F(Steak, TheFlameGoesOutWhenTheSauceIsDone) {
  cookTo(316);
  EXPECT_TRUE(node("luzao/luzao_kai").isShown());
  tap(node("luzao/luzao"));
  EXPECT_EQ(step(), 317);
  EXPECT_FALSE(node("luzao/luzao_kai").isShown());
  EXPECT_THAT(app().audio.looping, testing::IsEmpty());
}

TEST_F(Steak, EachHeatGateOpensOnTheFifthTapOfItsOwnButton) {
  startCooking(7);
  for (const auto& [gate, button, other] :
       {std::tuple{324, "mianban/shang", "mianban/xia"}, std::tuple{329, "mianban/xia", "mianban/shang"}}) {
    cookUntilStep(gate);
    // Four right taps and two wrong ones make six, yet the gate must hold: only the button's own
    // taps count towards five.
    tapTimes(button, 4);
    tapTimes(other, 2);
    EXPECT_EQ(step(), gate);
    tapTimes(button, 1);
    EXPECT_EQ(step(), gate + 1);
  }
}

TEST_F(Steak, ASteakThatIsLetGoReturnsToThePanFried) {
  cookTo(331);
  wait(2.1);
  ASSERT_TRUE(take(layout(), "cailiao/muchan"));
  steer(node("chaoguo"), kSpatulaTip);
  EXPECT_FALSE(node("chaoguo/niupai_shu").isShown());
  up();
  EXPECT_EQ(step(), 331);
  EXPECT_TRUE(node("chaoguo/niupai_shu").isShown());
  EXPECT_FALSE(node("chaoguo/niupai").isShown());
}

}  // namespace
}  // namespace game

/*
 * Plays dish 3 by touch, mainly its two heated steps, where buttons on a panel change the heat and
 * progress depends on it. At step 99 the heat must stay within a band but can do no harm; at step
 * 124 too much of it makes the pot boil over, and the tests follow the ways out of that. Others
 * check that a half-cut line and a filled skimmer survive letting go. Results are read from the
 * scales of the gauges, the step number, the sounds and the save.
 */
#include "kitchen/popups/ShiBaiView.h"
#include "management/economy/GouMaiView.h"
#include "state/Archive.h"
#include "support/KitchenTest.h"

namespace game {
namespace {

class CurryChicken : public KitchenTest {
 protected:
  void cookTo(int wanted) {
    startCooking(3);
    cookUntilStep(wanted);
    wait(0.4);
  }
  static void press(const char* button, int times) {
    while (times-- > 0) tap(node("mianban").at(button));
  }
  static float heat() { return node("wenduji/tiao").scale().y; }
  static float progress() { return node("jindu/tiao").scale().x; }
  // False when no hand is showing; otherwise the hand has to lie within the button's box in the
  // window.
  static bool pointsAt(const char* button) {
    const Node* hand = EffectLayer::getInstance()->child("click_head");
    return hand && node("mianban").at(button).windowBox().contains(hand->position());
  }

  // Five presses are enough to boil over after more than 9.5 but at most 11.5 seconds. The sound
  // marks the moment, and the popup has to be open by then.
  void boilOver() {
    cookTo(124);
    press("shang", 5);
    wait(9.5);
    ASSERT_EQ(timesPlayed("VX/CF/galiji/zhaguo.mp3"), 0);
    wait(2);
    ASSERT_EQ(timesPlayed("VX/CF/galiji/zhaguo.mp3"), 1);
    ASSERT_TRUE(findView<ShiBaiView>());
  }
  // Holds for both ways of skipping: the dish goes on at step 126 without the jian_action node and
  // still ends with the normal 5 portions.
  void expectToFinish() {
    EXPECT_EQ(step(), 126);
    EXPECT_FALSE(currentMoment().view->layout().child("jian_action"));
    cookDish();
    EXPECT_EQ(saved(recordKey("cai", 3, "_num")), 5);
  }
};

TEST_F(CurryChicken, AnOnionLineThatWasLetGoHalfWayShowsAgainWithItsCutDots) {
  startCooking(3);
  for (const auto& [cuttingStep, path] : {std::pair{376, "yangcong/jindu/@0"}, std::pair{381, "qupi/jindu/@0"}}) {
    SCOPED_TRACE(path);
    cookUntilStep(cuttingStep);
    wait(0.4);
    const Node& line = node(path);
    const auto cutDots = [&line] { return std::ranges::count(line.children(), 255, &Node::opacity); };
    ASSERT_TRUE(take(layout(), "dao"));
    wait(0.5);
    steer(line.at("@0"), kKnifeTip);
    const auto cutBefore = cutDots();
    // Without a cut dot here, the comparison after the second take would hold for 0 and 0 and
    // prove nothing.
    ASSERT_GT(cutBefore, 0);
    up();
    wait(0.4);
    ASSERT_TRUE(take(layout(), "dao"));
    wait(0.4);
    EXPECT_TRUE(line.isShown());
    EXPECT_EQ(line.opacity(), 255);
    EXPECT_EQ(cutDots(), cutBefore);
    up();
  }
}

TEST_F(CurryChicken, TheChickenCooksOnlyWithinTheBandAndNeverSpoils) {
  cookTo(99);
  wait(2);
  EXPECT_EQ(heat(), 0);
  EXPECT_TRUE(pointsAt("shang"));
  // Six presses drive the heat through the whole band. Progress starts near 0.295 and the hand
  // asks for less heat near 0.675, so these two readings mark the edges.
  press("shang", 6);
  ASSERT_TRUE(waitUntil([] { return progress() > 0; }));
  EXPECT_NEAR(heat(), 0.295, 0.006);
  EXPECT_FALSE(pointsAt("shang"));
  ASSERT_TRUE(waitUntil([] { return pointsAt("xia"); }));
  EXPECT_NEAR(heat(), 0.675, 0.006);
  // Progress must stand still at this value while the heat climbs on to its maximum of 1.
  const float cooked = progress();
  wait(10);
  EXPECT_EQ(heat(), 1);
  EXPECT_EQ(progress(), cooked);
  EXPECT_EQ(step(), 99);
  EXPECT_FALSE(findView<ShiBaiView>());
}

TEST_F(CurryChicken, BlanchingTakes101TicksWithinTheBand) {
  cookTo(99);
  press("shang", 1);  // Slow enough to stay within the band to the end.
  ASSERT_TRUE(waitUntil([] { return progress() > 0; }, 20));
  const auto isBoiling = [] { return currentMoment().view->layout().child("jirou_zhu_action2") != nullptr; };
  // Time runs from the first tick, which leaves 100 ticks of a tenth of a second. The waits add up
  // to 4.95 and 5.05 seconds around the start of boiling, then 9.95 and 10.05 around the end of
  // the step.
  wait(4.95);
  EXPECT_FALSE(isBoiling());
  wait(0.1);
  EXPECT_TRUE(isBoiling());
  wait(4.9);
  EXPECT_EQ(step(), 99);
  wait(0.1);
  EXPECT_EQ(step(), 100);
}

TEST_F(CurryChicken, TheSkimmerStaysFullWhenLetGoWhileItScoops) {
  cookTo(101);
  wait(0.4);
  ASSERT_TRUE(take(currentMoment().view->layout(), "shao"));
  steer(node("guo/jirou_shu"), kSkimmerTip);
  // Let go at once, while the scooping is still under way. The skimmer must end up full, so the
  // second drag can go straight to the plate.
  up();
  wait(1);
  EXPECT_TRUE(node("shao/@0").isShown());
  ASSERT_TRUE(take(currentMoment().view->layout(), "shao"));
  wait(0.5);
  steer(node("panzi"), kSkimmerTip);
  up();
  EXPECT_EQ(step(), 102);
  wait(1);
  EXPECT_EQ(node("panzi/@0").opacity(), 255);
}

TEST_F(CurryChicken, BoiledOverItCanBeSkippedFor400Gold) {
  boilOver();
  tap(view<ShiBaiView>().ui("tiaoguo"));
  wait(0.6);
  tap(view<GouMaiView>().ui("queding"));
  wait(3);
  // 1000 at the start less the 400 for skipping.
  EXPECT_EQ(saved("jinbi"), 600);
  expectToFinish();
}

TEST_F(CurryChicken, BoiledOverItCanBeSkippedByAVideo) {
  boilOver();
  tap(view<ShiBaiView>().ui("chongzhi"));
  watchVideo();
  wait(2);
  EXPECT_EQ(saved("jinbi", 1000), 1000);
  expectToFinish();
}

TEST_F(CurryChicken, BoiledOverItCanBeStartedAgainForNothingAndInSilence) {
  boilOver();
  tap(view<ShiBaiView>().ui("close"));
  wait(3.5);
  // Starting again leads back to step 81, with no ingredients spent and no sound left looping.
  EXPECT_EQ(step(), 81);
  EXPECT_THAT(spent(), testing::IsEmpty());
  EXPECT_THAT(app().audio.looping, testing::IsEmpty());
}

}  // namespace
}  // namespace game

/*
 * Plays dish 1 by touch and checks the ways out of a burnt potato, what they cost, and the rules
 * for touching its tools. The robot cooks to the step in question, then the test taps, drags or
 * waits by itself. Outcomes are read from the step number, the class of the current view, the
 * saved values and the sounds played. The Bacon tests at the end build on the same fixture and
 * look at the first moments of one popup.
 */
#include "kitchen/minigames/PeelingViews.h"
#include "kitchen/popups/ShiBaiView.h"
#include "kitchen/popups/ZhiZuoFanHuiView.h"
#include "kitchen/popups/ZhiZuoJiaBeiView.h"
#include "management/economy/GouMaiView.h"
#include "support/KitchenTest.h"

namespace game {
namespace {

class ButterPotato : public KitchenTest {
 protected:
  // Burns the dish by doing nothing at step 19: after 3.5 seconds it is still fine, after 5 the
  // step has fallen back to 18. The looping sound must have stopped by then as well.
  void burnIt() {
    startCooking(1);
    cookUntilStep(19);
    wait(3.5);
    ASSERT_EQ(step(), 19);
    wait(1.5);
    ASSERT_EQ(step(), 18);
    EXPECT_THAT(app().audio.looping, testing::IsEmpty());
  }
};

TEST_F(ButterPotato, BurntItCanBeSkippedForGold) {
  burnIt();
  tap(view<ShiBaiView>().ui("tiaoguo"));
  wait(0.6);
  tap(view<GouMaiView>().ui("queding"));
  wait(3);
  EXPECT_EQ(currentMoment().className, "HuangYouTuDou3View");
  // Gold starts at 1000, so skipping cost 100.
  EXPECT_EQ(saved("jinbi"), 900);
}

TEST_F(ButterPotato, BurntItCanBeSkippedByAVideoWatchedToItsEnd) {
  burnIt();
  tap(view<ShiBaiView>().ui("chongzhi"));
  // A video closed early earns nothing: the step stays at 18 and the popup is still there to be
  // tapped again.
  closeVideoEarly();
  wait(3);
  EXPECT_EQ(step(), 18);
  tap(view<ShiBaiView>().ui("chongzhi"));
  watchVideo();
  wait(2);
  EXPECT_EQ(currentMoment().className, "HuangYouTuDou3View");
  // The fallback of 1000 covers gold that was never written to the save because nothing changed
  // it.
  EXPECT_EQ(saved("jinbi", 1000), 1000);
}

TEST_F(ButterPotato, StartingAgainOrLeavingSpendsNothing) {
  burnIt();
  tap(view<ShiBaiView>().ui("close"));
  wait(3.5);
  EXPECT_EQ(step(), 2);
  tap(view<ZhiZuoFanHuiView>().ui("fanhui"));
  wait(0.6);
  tap(view<QuXiaoZhiZuoView>().ui("queren"));
  wait(3.5);
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  EXPECT_THAT(spent(), testing::IsEmpty());
  EXPECT_EQ(saved("cai1_num"), 0);
}

TEST_F(ButterPotato, TheResultsVideoDoublesThePortions) {
  startCooking(1);
  cookDish();
  tap(view<ZhiZuoJiaBeiView>().ui("shipin"));
  watchVideo();
  EXPECT_EQ(currentScene(), SCENE_CANTING);
  // Twice the usual 5 portions, while the ingredients below are charged a single time.
  EXPECT_EQ(saved("cai1_num"), 10);
  EXPECT_EQ(spent(), (std::map<int, int>{{1, 20}}));
}

TEST_F(ButterPotato, ThePeelerCannotBeTakenWhileItSlidesIn) {
  startCooking(1);
  cookUntil([] { return findView<TuDouPiView>() != nullptr; });
  ASSERT_TRUE(waitUntil([] { return step() == 370; }));
  // Together with the 0.1 seconds further down this brackets the moment the peeler becomes free:
  // refused at 0.5 seconds after step 370, accepted at about 0.6.
  wait(0.5);
  down(node("dao"));
  EXPECT_FALSE(draggedCopy());
  up();
  wait(0.1);
  down(node("dao"));
  EXPECT_TRUE(draggedCopy());
}

TEST_F(ButterPotato, TheSecondHintStartsFromThePotatoThatIsLeftAndAnUnwantedKnifeShakes) {
  startCooking(1);
  cookUntil([] { return step() == 3; });
  const Vec2 hand = EffectLayer::getInstance()->at("move_head").position();
  // Less than one unit of distance counts as pointing at the potato, which leaves room for
  // rounding.
  EXPECT_LT((hand - node("pi/panzi/tudou#2").windowPosition()).length(), 1);
  tap(node("dao"));
  EXPECT_FALSE(draggedCopy());
  EXPECT_EQ(timesPlayed("cuowutishi.mp3"), 1);
}

TEST_F(ButterPotato, ALineMustBeCutFromItsFirstDotAndStartsAgainWhenLetGo) {
  startCooking(1);
  cookUntilStep(4);
  const std::vector<Node*> dots = node("pi/jindu/#1").children();
  const auto litDots = [&] { return std::ranges::count(dots, 255, &Node::opacity); };
  ASSERT_TRUE(take(currentMoment().view->layout(), "dao"));
  wait(0.5);
  // Reaches the end of the line first, which must light nothing.
  steer(*dots.back(), kKnifeTip);
  EXPECT_EQ(litDots(), 0);
  // Shifting the finger by the distance between the two dots brings the knife tip from the last to
  // the first, whatever the offset between finger and tip. It is a single jump, so just one dot
  // lights up.
  move(fingerPosition() + dots.front()->windowPosition() - dots.back()->windowPosition());
  EXPECT_EQ(litDots(), 1);
  up();
  wait(0.4);
  down(node("dao"));
  // Taking the knife again clears the dot that was lit before the release.
  EXPECT_EQ(litDots(), 0);
}

TEST_F(ButterPotato, AFinishedTraceCompletesOnceHoweverLongTheFingerMoves) {
  startCooking(1);
  cookUntilStep(11);
  const std::vector<Node*> dots = node("jindu/jindu1").children();
  down(*dots.front());
  for (const Node* dot : dots) glide(dot->windowPosition() + Vec2{1, 0}, 0, 10);
  // The trace is complete but the finger is still down; 60 small moves around the last dot must
  // not complete it again.
  for (int i = 0; i < 60; ++i) move(fingerPosition() + Vec2{i % 2 == 0 ? 2.f : -2.f, 0});
  EXPECT_EQ(timesPlayed("VX/CF/huangyoutudou/kaoxiangkai.mp3"), 1);
}

TEST_F(ButterPotato, TheStageTakesNoTouchWhileItsMiniGameCloses) {
  startCooking(1);
  cookUntilStep(26);
  // The position is remembered now because the tap comes later, while another view is closing on
  // top.
  const Spot bacon = node("peigen");
  cookUntil([] { return currentMoment().view->isClosing(); });
  waitUntil([] { return !draggedCopy(); });  // Now nothing else is in the touch's way.
  ASSERT_TRUE(currentMoment().view->isClosing());
  tap(bacon);
  wait(1);
  EXPECT_EQ(step(), 28);
}

class Bacon : public ButterPotato {
 protected:
  void openThePopup() {
    startCooking(1);
    cookUntilStep(26);
    tap(node("peigen"));
    ASSERT_EQ(currentMoment().className, "HuangYouTuDouPeiGenView");
  }
  static bool showsToolHand() { return EffectLayer::getInstance()->child("tool_head") != nullptr; }
};

TEST_F(Bacon, TheKnifeCanBeTakenAsThePopupOpens) {
  openThePopup();
  // No wait comes before this, so the knife is taken while the popup is still growing.
  ASSERT_TRUE(take(layout(), "dao"));
  wait(1);
  EXPECT_FALSE(showsToolHand());  // Not while the knife is in hand.
  up();
  wait(0.1);
  EXPECT_TRUE(showsToolHand());
}

TEST_F(Bacon, OnlyTheToolHandWaitsForThePopupToGrow) {
  openThePopup();
  // The hand appears between 0.4 and 0.6 seconds after the popup opens, whereas the knife needs no
  // such delay.
  wait(0.4);
  EXPECT_FALSE(showsToolHand());
  wait(0.2);
  EXPECT_TRUE(showsToolHand());
}

}  // namespace
}  // namespace game

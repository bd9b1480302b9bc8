/*
 * Plays dish 4 by touch, from shelling the shrimps and beating the eggs to frying and serving. The
 * robot cooks until a mini-game or step is reached, then the test makes exact strokes and counts
 * the nodes still showing. It also listens to the looping sounds and checks that the pan does not
 * cover the gauges.
 */
#include "engine/widgets/LoadingBar.h"
#include "support/KitchenTest.h"

namespace game {
namespace {

class FriedShrimp : public KitchenTest {
 protected:
  void cookUntilOpen(const char* miniGame) {
    startCooking(4);
    // Finding the view is not enough: the robot may still be dragging something, which would get
    // in the way of the test's own touch.
    cookUntil([miniGame] { return findByClass(miniGame) && !draggedCopy(); });
    wait(0.6);
  }
  static long shownIn(const char* group) { return std::ranges::count_if(node(group).children(), &Node::isShown); }
};

TEST_F(FriedShrimp, AShrimpIsDoneOnlyWithAllItsShellOff) {
  cookUntilOpen("ZhaXiaXiaView");
  // One stroke takes off just part of the shell, so the mini-game has to stay open; the stroke
  // from @4 to @6 removes the rest.
  drag(node("xia/@1"), node("xia/@3"));
  wait(1.1);
  EXPECT_EQ(currentMoment().className, "ZhaXiaXiaView");
  drag(node("xia/@4"), node("xia/@6"));
  wait(0.6);
  EXPECT_EQ(step(), 131);
  EXPECT_EQ(shownIn("xia"), 1);
}

TEST_F(FriedShrimp, TheEggsAreBeatenOnThe53rdMoveHoweverOftenTheMixerIsLetGo) {
  cookUntilOpen("ZhaXiaJiaoBanView");
  const auto beat = [](int moves) {
    down(node("jiaobanji"));
    // Moves alternate by 9 to either side, so the finger stays near the mixer however many are
    // made.
    for (int i = 0; i < moves; ++i) move(fingerPosition() + Vec2{i % 2 == 0 ? 9.f : -9.f, 0});
    up();
  };
  beat(26);
  EXPECT_EQ(node("kuang/danye2").opacity(), 255);
  beat(26);
  wait(1);
  ASSERT_EQ(currentMoment().className, "ZhaXiaJiaoBanView");
  EXPECT_EQ(node("kuang/danye3").opacity(), 255);
  // 52 moves at 1.9 percent make 98.8. The 53rd passes 100, which shows that the two releases lost
  // nothing.
  EXPECT_NEAR(currentMoment().view->ui<LoadingBar>("jindu/bar").percent(), 98.8, 0.01);
  beat(1);
  wait(0.6);
  EXPECT_EQ(step(), 143);
  EXPECT_EQ(timesPlayed("VX/CF/zhaxia/jidan_qiao.mp3"), 4);
  EXPECT_EQ(timesPlayed("VX/CF/zhaxia/jidanpo.mp3"), 2);
}

TEST_F(FriedShrimp, FourShrimpsAreCoatedFriedAndServed) {
  startCooking(4);
  cookUntil([] { return step() == 151; });
  EXPECT_EQ(shownIn("chengpin"), 4);

  cookUntilStep(157);
  EXPECT_THAT(app().audio.looping, testing::SizeIs(1));
  // The first shrimp in the pan adds a second loop to the one already playing.
  cookUntil([] { return shownIn("chaoguo/xia") == 1; });
  EXPECT_THAT(app().audio.looping, testing::SizeIs(2));

  cookUntilStep(159);
  wait(1);
  ASSERT_TRUE(take(currentMoment().view->layout(), "jiazi"));
  // The tongs pick up one shrimp on the way, which leaves three of the four in the pan.
  steer(node("chaoguo/shu/@0"), {-0.62f, -0.03f});
  up();
  EXPECT_EQ(shownIn("chaoguo/shu"), 3);  // Full tongs pass over the others, and keep theirs when let go.
  cookUntil([] { return step() == 161; });
  EXPECT_EQ(shownIn("chengpin/chengpin"), 4);
}

TEST_F(FriedShrimp, TheWokLeavesTheGaugesClear) {
  startCooking(4);
  const auto clearOfTheWok = [](const char* gauge) {
    const Rect box = node(gauge).windowBox();
    // Cutting the gauge's box to the window must leave it unchanged, otherwise part of it lies
    // outside the 1210 by 680 area.
    EXPECT_TRUE(Rect({0, 0, 1210, 680}).intersection(box) == box) << gauge;
    for (const Node* part : node("chaoguo").children()) {
      // Other children of the group may overlap a gauge; the test applies to those that share the
      // group's name.
      if (part->name() == "chaoguo") {
        EXPECT_FALSE(part->windowBox().intersects(box)) << gauge;
      }
    }
  };
  cookUntilStep(154);
  wait(0.4);
  clearOfTheWok("mianban");
  cookUntilStep(155);
  wait(0.4);
  clearOfTheWok("wenduji");
}

}  // namespace
}  // namespace game

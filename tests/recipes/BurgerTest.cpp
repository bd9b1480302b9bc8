/*
 * Plays parts of dish 6 by touch and checks how the stage reacts when the finger lets go at
 * awkward moments. The robot cooks up to a given step, then the test takes over with its own
 * finger and compares the step number and the nodes on the stage. It covers the move count of the
 * grinder, handfuls taken from the bowl, and the flipping and stacking of patties.
 */
#include "recipes/burger/Stages.h"
#include "support/KitchenTest.h"

namespace game {
namespace {

class Burger : public KitchenTest {
 protected:
  void cookTo(int wanted) {
    startCooking(6);
    cookUntilStep(wanted);
  }
  // Returns with the finger still down on the pan, so the caller decides when to let go.
  static void takeSpatulaToPan() {
    ASSERT_TRUE(take(currentMoment().view->layout(), "cailiao/muchan"));
    steer(node("chao"), kSpatulaTip);
  }
};

TEST_F(Burger, TheGrinderTakes101MovesOfATouchThatBeganOnItsCrank) {
  startCooking(6);
  cookUntil([] { return findView<HanBaoJiaoRouView>() != nullptr; });
  wait(0.6);
  const auto turn = [](Spot from, int moves) {
    down(from);
    for (int i = 0; i < moves; ++i) move({100.f + static_cast<float>(i), 300});
    up();
  };
  const Spot crank = node("kuang/yaogan");
  // This touch begins beside the crank, so its 20 moves must not add to the count.
  turn({300, 500}, 20);
  EXPECT_FALSE(node("kuang/rou_chu").isShown());
  turn(crank, 36);
  EXPECT_EQ(node("kuang/yaogan").rotation(), 0);
  // After 36 moves one node has grown to 36/100 and the other has shrunk to the remaining 0.64 of
  // its own 0.62.
  EXPECT_NEAR(node("kuang/rou").scale().x, 0.36, 1e-4);
  EXPECT_NEAR(node("kuang/roukuai").scale().x, 0.64 * 0.62, 1e-4);
  // 36 and 64 make 100, which is still one short; the single move after this is the 101st.
  turn(crank, 64);
  EXPECT_FALSE(view<HanBaoJiaoRouView>().isClosing());
  turn(crank, 1);
  wait(0.6);
  EXPECT_EQ(step(), 221);
  EXPECT_TRUE(node("wan/rou").isShown());
}

TEST_F(Burger, AHandfulThatIsLetGoReturnsToTheBowl) {
  startCooking(6);
  // Holding the handful shows the bowl at the second scale and letting go restores the first: 1 to
  // 0.7 for one handful, 0.7 to 0 for the other.
  for (const auto& [handful, before, after] : {std::tuple{238, 1.f, 0.7f}, std::tuple{248, 0.7f, 0.f}}) {
    cookUntilStep(handful);
    down(node("wan"));
    EXPECT_EQ(node("wan/jiaoban2").scale().x, after);
    up();
    EXPECT_EQ(node("wan/jiaoban2").scale().x, before);
    EXPECT_EQ(step(), handful);
  }
}

TEST_F(Burger, LettingGoDuringTheSecondFlipLeavesOnePan) {
  cookTo(266);
  takeSpatulaToPan();
  up();
  wait(1);
  EXPECT_EQ(step(), 266);
  EXPECT_TRUE(node("chaoguo").isShown());
  takeSpatulaToPan();
  // Let go without any wait, so that the release falls into the flip. The step has already
  // advanced, and the pan must still be replaced by a single clip.
  up();
  EXPECT_EQ(step(), 267);
  wait(1.5);
  EXPECT_FALSE(node("chaoguo").isShown());
  EXPECT_EQ(currentMoment().view->layout().children("clip").size(), 1);
}

TEST_F(Burger, APattyThatIsLetGoReturnsToThePanAndOneDragCanStackBoth) {
  cookTo(270);
  wait(2.1);
  takeSpatulaToPan();
  EXPECT_FALSE(node("chaoguo/roupai_shu#1").isVisible());
  up();
  wait(0.6);
  EXPECT_TRUE(node("chaoguo/roupai_shu#1").isShown());

  takeSpatulaToPan();
  // The finger stays down throughout: it delivers one patty, returns to the pan for the other and
  // delivers that too.
  for (const char* place : {"chengpin/chengpin", "chao", "chengpin/chengpin"}) {
    wait(0.6);
    steer(node(place), kSpatulaTip);
  }
  up();
  EXPECT_EQ(step(), 271);
  wait(0.9);
  down(node("cailiao/fanqie"));
  EXPECT_FALSE(draggedCopy()) << "the bottle is still sliding in";
}

}  // namespace
}  // namespace game

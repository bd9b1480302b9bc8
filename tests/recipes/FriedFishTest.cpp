/*
 * Plays dish 5 by touch and checks that repeated or continuous movement counts exactly as often as
 * it should. The robot cooks up to a step, then the test scrubs, traces or drags by itself and
 * reads the step number, the opacities and the sounds played.
 */
#include "support/KitchenTest.h"

namespace game {
namespace {

class FriedFish : public KitchenTest {
 protected:
  void SetUp() override { startCooking(5); }
};

TEST_F(FriedFish, IsCleanWithThe128thMove) {
  cookUntilStep(164);
  scrub("yupai_xi", 127)(layout());
  EXPECT_EQ(step(), 164);
  // Two for each of the 127 moves; the next one reaches the full 255 and ends the step.
  EXPECT_EQ(node("yupai_xi_hao").opacity(), 254);
  scrub("yupai_xi", 1)(layout());
  EXPECT_EQ(step(), 165);
}

TEST_F(FriedFish, AFingerThatStaysDownCrushesAndPeelsEachCloveOnce) {
  for (int clove = 1; clove <= 3; ++clove) {
    for (const auto& [asked, line] : {std::pair{179, "jindu"}, std::pair{181, "jindu_pi"}}) {
      cookUntilStep(asked);
      down(node("kuang"));
      // The second pass goes over a line that is already done, with the finger still down, and
      // must not set off the sound again.
      for (int pass = 0; pass < 2; ++pass) {
        for (const Node* dot : node(line).children()) glide(dot->windowPosition());
      }
      up();
    }
    EXPECT_EQ(timesPlayed("VX/CF/jianyu/pai.mp3"), clove);
  }
  wait(2.2);
  EXPECT_EQ(step(), 184);
}

TEST_F(FriedFish, TheTongsTurnOnePieceAtATimeAndNeverShowALaterDragsCopy) {
  constexpr Vec2 kTongsTip{-0.62f, -0.07f};
  const auto rawPieces = [] { return std::ranges::count_if(node("chaoguo/yupai").children(), &Node::isVisible); };
  cookUntilStep(197);
  ASSERT_TRUE(take(layout(), "cailiao/cailiao2/jiazi"));
  for (int left = 3; left >= 0; --left) {
    ASSERT_TRUE(waitUntil([] { return draggedCopy()->isVisible(); }));
    for (const Node* piece : node("chaoguo/yupai").children()) {
      // Visibility is checked anew for each piece, because the tongs' copy hides while a piece is
      // being turned and the remaining pieces must then be passed over.
      if (piece->isVisible() && draggedCopy()->isVisible()) steer(*piece, kTongsTip);
    }
    // A further nudge while the tongs are busy must not turn a second piece; the count falls by
    // one per round, from 3 to 0.
    move(fingerPosition() + Vec2{1, 1});
    ASSERT_EQ(rawPieces(), left);
  }
  up();
  EXPECT_EQ(step(), 198);

  // The wine reaches the pan, and hides its copy, while the last piece is still in the air.
  waitUntil([] { return !draggedCopy(); });
  ASSERT_TRUE(take(layout(), "cailiao/cailiao2/liaojiu"));
  move(Spot(node("chaoguo")));
  ASSERT_EQ(step(), 199);
  // Gives the last piece time to land. Whatever brings the tongs back then must leave the copy of
  // this later drag hidden.
  wait(1);
  EXPECT_FALSE(draggedCopy()->isVisible());
}

}  // namespace
}  // namespace game

// From a fresh save to the game's end, by touch alone.
#include "robot/Owner.h"
#include "support/GameTest.h"

namespace game {
namespace {

using WholeGame = GameTest;

TEST_F(WholeGame, IsClearedWithHomeGrownIngredients) {
  launch();
  Owner owner;
  owner.playUntil([] { return findByClass("TongGuanView") || findByClass("ChongZhiView"); });
  ASSERT_FALSE(findByClass("ChongZhiView")) << "the supplies were opened";
  EXPECT_EQ(saved("dengji"), 6);
  EXPECT_EQ(saved("xinshou"), 39);

  // The restaurant stays open.
  owner.playUntil([&owner, goal = owner.served() + 3] { return owner.served() >= goal; });
  EXPECT_EQ(saved("dengji"), 6);
}

}  // namespace
}  // namespace game

/*
 * Touches a framed coin and the space around it, and checks how SelectOperateManager's frames
 * move, turn, scale, delete or let go of it. SetUp() puts the movable frame on the coin, and tests
 * wanting the other kind replace it. A gesture that starts on the coin moves it, while one from
 * beside it turns and scales it about its centre.
 */
#include "framework/selection/SelectOperateManager.h"
#include "framework/selection/SelectOperateView.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// A coin 80 wide, in the middle of a table whose origin is at (100, 40) of the window.
class SelectionFrame : public GameTest {
 protected:
  void SetUp() override {
    launchInto(SCENE_DITU);
    Node* table = director().scene()->addChild(create<Node>());
    table->setPosition({100, 40});
    coin = table->addChild(create<Sprite>("VX/UI/jb.png"));
    coin->setPosition({500, 300});
    frames.addSelectOperate(*coin, {200, 100}, {800, 500});
  }
  // True for either kind of frame: the last test relies on it with just the one from SetUp().
  static bool isFramed() { return findView<SelectOperateNoMoveView>() != nullptr; }

  // The coin's place in the window: (100, 40) + (500, 300).
  static constexpr Vec2 kCentre{600, 340};
  SelectOperateManager& frames = *SelectOperateManager::getInstance();
  // Weak, so that it turns null when a frame deletes the coin.
  Weak<Node> coin;
};

TEST_F(SelectionFrame, MovesTheItemAndDeletesOneThatLeftItsArea) {
  EXPECT_NEAR(view<SelectOperateView>().windowBox().width, 90, 0.01);
  drag(*coin, {800, 400});
  // The finger went 200 right and 60 up, and so did the coin, from (500, 300).
  EXPECT_EQ(coin->position(), (Vec2{700, 360}));
  down(*coin);
  glide({900, 400});
  EXPECT_FALSE(coin->isVisible());
  // Coming back does not save the coin once it has left its area.
  glide(kCentre);
  up();
  frame();
  EXPECT_FALSE(coin);
}

TEST_F(SelectionFrame, TurnsAndScalesTheItemFromBesideIt) {
  const struct {
    Vec2 from, to;
    float scale, rotation;
  } gestures[] = {
      {{100, 100}, {150, 150}, 1.5f, 0},
      {{100, 100}, {300, 300}, 2, 0},
      {{200, 200}, {60, 60}, 0.5f, 0},
      {{100, -100}, {-100, -100}, 1, 90},
      // Level with the centre, only the other axis counts.
      {{100, 0}, {120, -120}, 1.2f, 45},
      {{0, -100}, {120, -120}, 1.2f, -45},
  };
  for (const auto& [from, to, scale, rotation] : gestures) {
    // Only the scale is set back. The rotation is not, yet each angle is the gesture's own: after
    // 90 comes 45, not 135.
    coin->setScale(1);
    drag(kCentre + from, kCentre + to);
    EXPECT_NEAR(coin->scale().x, scale, 0.001) << to.x << ' ' << to.y;
    EXPECT_NEAR(coin->rotation(), rotation, 0.01) << to.x << ' ' << to.y;
  }
}

TEST_F(SelectionFrame, TheOtherFrameReplacesItAndNeverMovesTheItem) {
  frames.addSelectOperateNoMove(*coin);
  // One child means that the first frame is gone.
  EXPECT_EQ(coin->childCount(), 1);
  drag(kCentre, kCentre + Vec2{200, 100});
  EXPECT_EQ(coin->windowPosition(), kCentre);
  EXPECT_EQ(coin->scale().x, 1) << "a touch on the very centre has no axis to scale by";
}

TEST_F(SelectionFrame, GoesWithATapOrASceneSwitch) {
  // The limit is 30 units on each axis: 31 along one is no tap, while 30 along both is, though the
  // finger went 42.
  drag({900, 500}, {931, 500});
  EXPECT_TRUE(isFramed());
  drag({900, 500}, {930, 530});
  EXPECT_FALSE(isFramed());
  frames.addSelectOperateNoMove(*coin);
  changeScene(SCENE_HOME);
  EXPECT_FALSE(isFramed());
  EXPECT_TRUE(coin->isInScene());
}

}  // namespace
}  // namespace game

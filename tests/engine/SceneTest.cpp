// The engine's rules for nodes, actions and touches.
#include "engine/input/Input.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Engine : public GameTest {
 protected:
  Engine() {
    startEngine();
    director().runScene(scene = create<Node>());
  }

  Node* addNode() { return scene->addChild(create<Node>()); }

  Node* scene;
};

/// Writes what reaches it into a shared log.
class Probe : public Layer {
 public:
  // The log is kept by reference and must outlive the probe. Every probe covers any touch in these
  // tests, so the log shows the order in which they were asked.
  Probe(std::string name, std::string& log, bool claims, int priority = kSceneGraphPriority)
      : log_(log), claims_(claims) {
    setName(std::move(name));
    listenForTouches(priority);
  }
  bool onTouchBegan(const Touch& /*touch*/) override {
    // Written before the hook runs, so a probe that removes itself still leaves its mark.
    // Returning claims_ afterwards works because a removed node lives to the end of the frame.
    log_ += name();
    if (onBegan) onBegan();
    return claims_;
  }
  void onTouchMoved(const Touch& /*touch*/) override { log_ += "~"; }
  void onTouchEnded(const Touch& /*touch*/) override { log_ += "."; }

  std::function<void()> onBegan;

 private:
  std::string& log_;
  bool claims_;
};

TEST_F(Engine, ARemovedNodeLivesToTheEndOfTheFrameAndItsActionsEnd) {
  Node* node = addNode();
  const Weak<Node> child = node->addChild(create<Node>());
  frame();
  std::string log;
  node->run(sequence({call([&] {
                        // Removes the very node whose action is running. It must stay usable until
                        // this callback is over, but neither the rest of its sequence nor its
                        // child's action may run any more.
                        scene->removeAllChildren();
                        node->setName("still usable");
                        log += child ? "alive" : "gone";
                      }),
                      call([&] { log += ", went on"; })}));
  child->after(0, [&] { log += ", child ran"; });
  frame();
  EXPECT_EQ(log, "alive");
  EXPECT_EQ(child, nullptr);
}

TEST_F(Engine, ACallbackMayStopItsOwnActionAndStartAnother) {
  Node* node = addNode();
  int ticks = 0;
  node->run(forever({delay(0.1f), call([&] {
                       if (++ticks < 3) return;
                       // Stops the loop that is calling this function, on its third tick. The
                       // count must then stay at 3, while the new move still runs to its end.
                       node->stopActions();
                       node->run(moveTo(0.1f, {5, 5}));
                     })}));
  wait(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(node->position(), (Vec2{5, 5}));
}

TEST_F(Engine, SequencesCarryLeftOverTime) {
  int ticks = 0;
  bool ranAtOnce = false;
  // A hundred delays of 0.07 s make 7 s only if the surplus of each is passed on. At 4.2 frames
  // apiece, rounding each up to 5 would take over 8 s.
  addNode()->run(repeat(100, sequence({delay(0.07f), call([&] { ++ticks; })})));
  addNode()->run(sequence({call([&] { ranAtOnce = true; }), delay(1)}));
  frame();
  EXPECT_TRUE(ranAtOnce);
  // With the frame before, this stops at 7 s less one frame, when 99 ticks are due.
  wait(7 - 2.0 / 60);
  EXPECT_EQ(ticks, 99);
  frame();
  EXPECT_EQ(ticks, 100);
}

TEST_F(Engine, ActionsWaitOutsideTheSceneAndWhilePausedButNotWhileHidden) {
  // The Ref keeps the node alive while it has no parent.
  const Ref<Node> node = create<Node>();
  node->run(moveTo(1, {60, 0}));
  wait(1);
  scene->addChild(node.get())->setVisible(false);
  wait(0.5);
  node->setActionsPaused(true);
  wait(1);
  // Of the 2.5 s only the half second spent hidden in the scene counts: half of 60 is 30.
  EXPECT_NEAR(node->position().x, 30, 0.01);
}

TEST_F(Engine, TurnsTakeTheShortWayAndASpinNeverRunsBackwards) {
  Node* dial = addNode();
  dial->setRotation(350);
  dial->run(rotateTo(1, 10));
  Node* wheel = addNode();
  wheel->run(spin(1));
  // Brings any angle in use here into 0 to 360, since fmod() would keep a negative sign.
  const auto heading = [](const Node* node) { return std::fmod(node->rotation() + 720, 360.f); };
  for (int i = 0; i < 150; ++i) {
    const float before = heading(wheel);
    frame();
    // A full turn a second is 6 degrees a frame. Adding 360 covers the wrap, as from 354 to 0.
    ASSERT_NEAR(std::fmod(heading(wheel) - before + 360, 360.f), 6, 0.01);
    ASSERT_TRUE(heading(dial) >= 350 || heading(dial) <= 10);
  }
  // The dial went up by 20 degrees through 360, yet ends at 10 and not at 370.
  EXPECT_EQ(dial->rotation(), 10);
}

TEST_F(Engine, TouchesGoByPriorityThenFromTheTopDownUntilOneClaims) {
  std::string log;
  scene->addChild(create<Probe>("never", log, true));
  auto* parent = scene->addChild(create<Probe>("e", log, false));
  parent->addChild(create<Probe>("d", log, false))->setVisible(false);
  parent->addChild(create<Probe>("f", log, true), -1);
  scene->addChild(create<Probe>("c", log, false), 1);
  // The priorities of "a" and "b" outrank their z: "a" is asked first although it lies lowest.
  // After them comes the scene from the top down, where "d" lies before its parent "e" and "f"
  // behind it. Being hidden does not keep "d" from being asked. "f" claims the touch, so it alone
  // hears the end and "never" is not reached.
  scene->addChild(create<Probe>("a", log, false, -9), -5);
  scene->addChild(create<Probe>("b", log, false, -3), 5);
  tap({1, 1});
  EXPECT_EQ(log, "abcdef.");
}

TEST_F(Engine, ListenersMayComeAndGoDuringATouch) {
  std::string log;
  auto* bottom = scene->addChild(create<Probe>("c", log, true));
  auto* middle = scene->addChild(create<Probe>("b", log, true));
  auto* top = scene->addChild(create<Probe>("a", log, false));
  // Changes the listeners while they are being asked. The removed "b" is skipped and "new" has to
  // wait for another touch, so "c" comes next.
  top->onBegan = [&] {
    top->removeFromParent();
    middle->removeFromParent();
    scene->addChild(create<Probe>("new", log, true));
  };
  // Claims the touch and leaves, so the drag's moves and its end reach nobody.
  bottom->onBegan = [&] { bottom->removeFromParent(); };
  drag({1, 1}, {100, 1});
  EXPECT_EQ(log, "ac");
}

TEST_F(Engine, AFingerGivesAtMostOneMoveAFrameAndNoneAtRest) {
  std::string log;
  scene->addChild(create<Probe>("", log, true));
  down({0, 0});
  // Three moves within one frame arrive as one. The later move to the same place adds nothing.
  for (const float x : {1.f, 2.f, 3.f}) director().input().touchMove(0, {x, 0});
  frame();
  move({3, 0});
  wait(1);
  EXPECT_EQ(log, "~");
}

}  // namespace
}  // namespace game

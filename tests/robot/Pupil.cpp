/*
 * Gets through the tutorial without a script. learnUntil repeats learnALittle, which does the
 * first thing that fits: wait out a loading screen, follow a ring, press a known button, cook, or
 * just wait. Progress is measured by the tutorial index and the frame count, and playTutorial only
 * supplies the saved end mark as the condition.
 */
#include "robot/Pupil.h"

#include "app/RootLayers.h"
#include "engine/Ports.h"
#include "engine/ports/Store.h"
#include "robot/Cook.h"
#include "services/XinShouManager.h"

namespace robot {
namespace {

/// Longer than the longest dish takes.
constexpr int kStuckAfterFrames = 60 * 300;
/// Until a ring has faded in and its bubble has grown.
constexpr double kReadingSeconds = 0.7;

int lesson() {
  return game::tutorial().getXinShouIndex();
}

/// Watches the dragging hand through one round, and tells the farthest it went.
Vec2 farEndOf(const Weak<Node>& hand, Vec2 start) {
  // Starting at the ring means that a hand that never moves gives a drag of no length. The hand is
  // watched until it is gone, for at most 2 seconds, or 120 frames.
  Vec2 end = start;
  const auto watch = [&] {
    if (hand && (hand->windowPosition() - start).length() > (end - start).length()) end = hand->windowPosition();
    return !hand;
  };
  waitUntil(watch, 2);
  return end;
}

void learnALittle() {
  if (isLoading()) return wait(0.1);
  if (tutorialRing()) return followRing();
  if (tapButton("HomeView", "start") || tapButton("ZhiZuoJiaBeiView", "jixu")) return;
  if (currentMoment().view) return cookALittle();
  wait(0.1);
}

}  // namespace

Node* tutorialRing() {
  return game::XinShouLayer::getInstance()->child("xinshou_quan");
}

bool tapButton(const char* className, const char* path) {
  const auto* view = dynamic_cast<game::BaseView*>(findByClass(className));
  if (!view) return false;
  // A view that is closing or still moving is not tapped but counts as found, so learnALittle does
  // not go on to cooking.
  if (!view->isClosing() && !view->layout().hasActions()) tap(view->ui(path));
  wait(0.1);
  return true;
}

void followRing() {
  if (!waitUntil([] { return tutorialRing() && !isLoading(); })) throw Stuck("no ring to follow");
  wait(kReadingSeconds);
  // The ring may have gone during the wait; returning lets the next pass decide anew.
  if (!tutorialRing()) return;
  if (onMoment) onMoment("lesson");
  const Vec2 middle = tutorialRing()->windowPosition();
  if (Node* hand = game::EffectLayer::getInstance()->child("move_head")) return drag(middle, farEndOf(hand, middle));
  tap(middle);
}

void learnUntil(const std::function<bool()>& condition) {
  int last = -1;
  for (int since = 0; !condition(); learnALittle()) {
    // The count restarts whenever the index changes, so the limit of 18000 frames holds for one
    // index, not for the whole tutorial.
    if (lesson() != last) since = framesPlayed();
    last = lesson();
    if (framesPlayed() - since > kStuckAfterFrames) throw Stuck("stuck at tutorial index " + std::to_string(last));
  }
}

void playTutorial() {
  learnUntil([] { return ports().store->get("xinshou", 0) == game::XinShouManager::kFinished; });
}

}  // namespace robot

/*
 * Turns drags on a mixer into stirring. A grab starts the sound and swirl, each move shifts the
 * mixer inside `kBowl`, calls `addJinDu` and turns the bowl's layers, and the release stops sound
 * and swirl. A subclass calls `addEndAction(true)` from `addJinDu`, so in the middle of a drag;
 * that only sets `finished_`, and the release that follows closes the mini-game.
 */
#include "kitchen/minigames/JiaoBanView.h"

#include "engine/widgets/LoadingBar.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

/// Where the mixer's position stays, in the layout.
constexpr Rect kBowl{607, 274, 77, 141};
/// How far what is in the bowl turns.
constexpr float kDegreesPerMove = 40;

}  // namespace

void JiaoBanView::onRun() {
  ui<LoadingBar>("jindu/bar").setPercent(0);
  after(kAfterOpening, [this] { hands().addXuanZhuanGuideHead(ui("jiaobanji")); });
  const auto grab = [this](const Touch& touch) {
    if (!getIsClickNode(&ui("jiaobanji"), touch.location)) return false;
    addStartAction();
    return true;
  };
  const auto release = [this](const Touch&) {
    addEndAction(false);
    if (finished_) finish();
  };
  addTask({"jiaobanji", grab, [this](const Touch& touch) { moveMixer(touch); }, release});
}

void JiaoBanView::moveMixer(const Touch& touch) {
  // Once finished the mixer slides out by itself, and a finger still down must not pull it back.
  if (finished_) return;
  Node& mixer = ui("jiaobanji");
  const Node& space = *mixer.parent();
  const Vec2 wanted = mixer.position() + space.fromWindow(touch.location) - space.fromWindow(touch.previous);
  mixer.setPosition({std::clamp(wanted.x, kBowl.x, kBowl.right()), std::clamp(wanted.y, kBowl.y, kBowl.top())});
  addJinDu();
  // The angle stays under 360: a layer at 320 goes to 360, which wraps to 0.
  for (Node* layer : all("kuang/*")) layer->setRotation(std::fmod(layer->rotation() + kDegreesPerMove, 360.f));
}

void JiaoBanView::addStartAction() {
  sounds().playLoopEffect(kMixerSound);
  ui("kuang/zhuan").setOpacity(255);
  reveal("kuang/zhuan");
}

void JiaoBanView::addEndAction(bool finished) {
  sounds().stopLoopEffect(kMixerSound);
  stopActions();
  conceal("kuang/zhuan");
  if (!finished) return;
  finished_ = true;
  ui<LoadingBar>("jindu/bar").setPercent(100);
  hands().removeGuideHead();
  slideOut("jiaobanji", kOneScreenRight, 0.5f);
  particles().addWanChengParticle(ui("kuang"), true);
}

}  // namespace game

/*
 * Runs a care game as a drag: touching the tool lifts a copy, moving it tests the tool's tip
 * against the targets, and letting go checks whether any are left. A target's opacity is the only
 * record of its state, so there is no separate count to keep in step. The pest game plugs its
 * mist, sounds and reward into the hooks.
 */
#include "management/land/CareToolView.h"

#include "management/land/FadingCopy.h"
#include "management/land/LandView.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr const char* kSpraySound = "VX/MC/penyao.mp3";

bool isLeft(const Node* target) {
  return target->opacity() == 255;
}

}  // namespace

bool CareToolView::onTouchBegan(const Touch& touch) {
  if (Node& tool = ui(setting_.tool); getIsClickNode(&tool, touch.location)) {
    setDropNode(&tool);
    onDropBegin(touch, {.scale = 0.8f, .anchor = {0.5f, 0.5f}});
    onToolTaken(*getDropingView());
  }
  return true;
}

void CareToolView::onTouchMoved(const Touch& touch) {
  if (!isDragging()) return;
  const Vec2 tip = dropTip(touch, setting_.tip);
  for (Node* target : targets()) {
    // onTargetHit() must lower the target's opacity, or each further move would hit it again.
    if (isLeft(target) && getIsClickNode(target, tip)) onTargetHit(dynamic_cast<Sprite&>(*target));
  }
  onDropMove(touch);
}

void CareToolView::onTouchEnded(const Touch& touch) {
  if (!isDragging()) return;
  onToolReleased();
  // The win is judged on release, not at the last hit. Growth advances at once, while the reward
  // waits until the popup has closed.
  if (std::ranges::none_of(targets(), isLeft)) {
    LandView::of(*this).manager().advanceGrowth(landId_, LandView::kCareSeconds);
    close([this] { reward(); });
  }
  onDropEnd(touch);
}

void PestSprayView::onRun() {
  loadPopup(file_).run(ReaderManager::getActionFromStudio(file_, true), ReaderManager::kTimelineTag);
}

void PestSprayView::onToolTaken(Sprite& copy) {
  Node& mist = *particles().addNodeParticle("VX/MC/particle_cchong.plist", copy);
  mist.setPosition({13.5f, 297.5f});
  mist.setRotation(45);
  sounds().playLoopEffect(kSpraySound);
}

void PestSprayView::onTargetHit(Sprite& pest) {
  // This includes the pest that was hit, since it shares its own tag.
  for (Node* other : targets()) {
    if (other->tag() == pest.tag()) other->setOpacity(0);
  }
  sounds().playEffect(kSpraySound);
  addFadingCopy(layout(), pest, 0.5f, -100);
}

void PestSprayView::onToolReleased() {
  sounds().stopLoopEffect(kSpraySound);
}

void PestSprayView::reward() {
  LandView::of(*this).addShaChongEnd(landId_);
}

}  // namespace game

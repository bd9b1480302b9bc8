#include "management/restaurant/DayView.h"

#include "app/LoadingView.h"
#include "app/RootLayers.h"
#include "engine/widgets/Label.h"
#include "management/restaurant/CanTingView.h"
#include "management/restaurant/DayManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr float kBannerSeconds = 2.5f;

/// A loading screen stays: the rest of its scene switch runs on it.
void clearEffects() {
  for (Node* effect : EffectLayer::getInstance()->children()) {
    if (!dynamic_cast<LoadingView*>(effect)) effect->removeFromParent();
  }
}

}  // namespace

void DayView::onRun() {
  DayManager::getInstance()->endDay();
  loadPopup("vx_csb/ui_day.csb");
  addInfo();
  particles().addCelebration();
  addAction();
}

void DayView::addInfo() {
  ui<Label>("num").setNumber(DayManager::getInstance()->getDay());
}

void DayView::addAction() {
  after(kBannerSeconds, [this] {
    clearEffects();
    if (CanTingView* restaurant = CanTingView::current()) restaurant->addDay();
    close();
  });
}

/// A scene switch can take the banner away early. The day is counted already, so the next one begins all the same.
void DayView::onExit() {
  if (DayManager::getInstance()->getIsDay()) DayManager::getInstance()->beginDay();
}

}  // namespace game

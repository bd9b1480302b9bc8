/*
 * Runs a dish as three stages, swapping one child view named "ui_view". A finished stage calls
 * onNext, which moves the dish's own step to the end of that stage; decodeStep then reacts by
 * bringing in the next stage or, after the third, the closing popup. The scene therefore depends
 * on the three end steps being different from one another.
 */
#include "kitchen/DishView.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "kitchen/popups/ZhiZuoFanHuiView.h"
#include "kitchen/popups/ZhiZuoJiaBeiView.h"
#include "services/EffectManager.h"
#include "services/XinShouManager.h"

namespace game {

void DishView::onRun() {
  loadBackground("vx_csb/CF_bj.csb");
  showStage(stages_[0]);
  if (role_ == Role::Ordinary || !tutorial().isRunning()) addChild(create<ZhiZuoFanHuiView>(), 2);
}

void DishView::showStage(const Stage& next) {
  removeChild("ui_view");
  BaseView& view = *addChild(next.build());
  view.setName("ui_view");
  view.layout().preloadPictures();  // Now, while the screen is covered.
}

void DishView::onNext() {
  if (step == STEP_START) return changeStep(stages_[0].end);
  if (step == stages_[0].end) return changeStep(stages_[1].end);
  if (step == stages_[1].end) return changeStep(stages_[2].end);
}

void DishView::decodeStep() {
  if (step == stages_[0].end || step == stages_[1].end) {
    effects().addZhuanChang();
    // The next stage is picked now and shown a second later, when the transition covers the swap.
    after(1, [this, next = stages_[step == stages_[0].end ? 1 : 2]] { showStage(next); });
  } else if (step == stages_[2].end && !ScreenManager::getInstance()->isSwitching()) {
    openPopup<ZhiZuoJiaBeiView>();  // It books the dish, which a player who is just leaving has declined.
  }
}

}  // namespace game

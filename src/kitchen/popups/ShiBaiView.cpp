/*
 * Offers three ways on after a failure. Gold goes through the purchase popup and a video through
 * `addShiPin`, and both end in `addTiaoGuo`, which moves the host to `skipTo_`. Closing the popup
 * reloads the current scene instead, so the dish starts again.
 */
#include "kitchen/popups/ShiBaiView.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "engine/widgets/Label.h"
#include "management/economy/GouMaiView.h"
#include "services/LanguageManager.h"
#include "services/SoundManager.h"

namespace game {

void ShiBaiView::open(StepView& host, int price, GAME_STEP skipTo) {
  auto* popup = create<ShiBaiView>(skipTo);
  popup->addXinXi(price);
  host.addSUINode(popup);
}

void ShiBaiView::onRun() {
  loadPopup("vx_csb/ui_shibai.csb");
  useEnglishArt(ui<Sprite>("tiaoguo"), "ying/sbbiaoguo.png");
  useEnglishArt(ui<Sprite>("chongzhi"), "ying/sbcz.png");
  sounds().playEffect("shibai.mp3");
  addButton(
      "tiaoguo", [this] { offerPurchase(); }, kQuietButton);
  addButton(
      "chongzhi", [this] { RewardVideoManager::getInstance()->requestVideo(*this); }, kQuietButton);
  addButton(
      "close", [] { changeScene(currentScene()); }, kQuietButton);
}

void ShiBaiView::addXinXi(int price) {
  price_ = price;
  ui<Label>("tiaoguo/num").setNumber(price);
}

void ShiBaiView::offerPurchase() {
  // The purchase popup calls back later, when this popup may be gone, so the callback holds it
  // weakly and checks first.
  openPopup<GouMaiView>()->addJiaGe(price_, nullptr, [self = Weak<ShiBaiView>(this)] {
    if (self) self->addTiaoGuo();
  });
}

void ShiBaiView::addTiaoGuo() {
  // A second skip that arrives during the closing is dropped, so it can't set the host's step
  // again.
  if (isClosing()) return;
  // The skip is paid for by now, so the popup goes even where there is no stage to move on.
  if (auto* host = dynamic_cast<StepView*>(parent())) host->changeStep(skipTo_);
  close();
}

}  // namespace game

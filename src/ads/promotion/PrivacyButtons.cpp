/*
 * Loads a privacy button's layout, makes its node tappable and passes each tap to the host.
 */
#include "ads/promotion/PrivacyButtons.h"

#include "ads/SDKManager.h"

namespace game {

void PrivacyButton::load(const std::string& file, ALIGNTYPE align) {
  loadUI(file, align, SCALE_FIT, kPromotionSize);
  addAction(ui("yinsizhengce"));
}

void PrivacyButton::onTap() {
  SDKManager::getInstance()->onYinSiZhengCe();
}

}  // namespace game

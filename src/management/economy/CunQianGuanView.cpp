/*
 * Shows the savings as they stand when the popup opens, and pays them into the wallet once the
 * video is rewarded.
 */
#include "management/economy/CunQianGuanView.h"

#include "engine/widgets/Label.h"
#include "management/economy/CunQianGuanManager.h"
#include "management/economy/JinBiManager.h"
#include "services/LanguageManager.h"

namespace game {

void CunQianGuanView::onRun() {
  loadPopup("vx_csb/cunqianguan.csb");
  useEnglishArt(ui<Sprite>("shipin"), "VX/CT/cunqian/shipin_en.png");
  ui<Label>("num").setNumber(CunQianGuanManager::getInstance()->getCunQianGuanQian());
  addButton(
      "shipin", [this] { RewardVideoManager::getInstance()->requestVideo(*this); }, kQuietButton);
  addButton(
      "close", [this] { close(); }, kQuietButton);
}

void CunQianGuanView::addShiPin() {
  CunQianGuanManager& bank = *CunQianGuanManager::getInstance();
  JinBiManager::getInstance()->addJinBi(bank.getCunQianGuanQian(), &ui("shipin"));
  // Must follow the payment: it resets the savings to the base amount, which would then be paid
  // out instead.
  bank.addLingQu();
  close();
}

}  // namespace game

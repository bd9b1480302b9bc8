/*
 * Asks for a price to be confirmed, then takes the gold and runs the buyer's callback, or opens
 * the popup about missing gold. The caller sets the price and callback with `addJiaGe` after
 * opening. During the tutorial the buttons are gated by its progress.
 */
#include "management/economy/GouMaiView.h"

#include "app/RootLayers.h"
#include "engine/widgets/Label.h"
#include "management/economy/GouMaiBuGouView.h"
#include "management/economy/JinBiManager.h"
#include "services/LanguageManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr int kFirstSeedStep = 19;
/// Where a restart resumes once the tutorial's seed is paid for.
constexpr int kAfterFarmCheckpoint = 33;

// Decides whether a press counts. In the tutorial it does so only if `advance` accepts step 19,
// and the index then becomes 20.
bool mayConfirm() {
  if (!tutorial().isRunning()) return true;
  if (!tutorial().advance(kFirstSeedStep, kAfterFarmCheckpoint)) return false;
  tutorial().removeQuan();
  tutorial().setXinShouIndex(kFirstSeedStep + 1);
  return true;
}

}  // namespace

void GouMaiView::onRun() {
  loadOffer("vx_csb/ui_goumai.csb", "Price：");
  after(0.5f, [this] { addXinShou(); });
}

void GouMaiView::loadOffer(const std::string& file, const std::string& englishCaption) {
  loadPopup(file);
  if (!isChinese()) ui<Label>("info").setText(englishCaption);
  useEnglishArt(ui<Sprite>("queding"), "ying/shi.png");
  addButton("close", [this] { close(); }, {.onPress = [] { return !tutorial().isRunning(); }});
  addButton("queding", [this] { confirm(); }, {.onPress = mayConfirm});
}

// `target` is kept as a bare pointer, so it has to outlive the confirmation; null stands for the
// confirm button.
void GouMaiView::addJiaGe(int price, Node* target, std::function<void()> onBought) {
  price_ = price;
  target_ = target;
  onBought_ = std::move(onBought);
  ui<Label>("jiage").setNumber(price);
}

void GouMaiView::addXinShou() {
  if (tutorial().getXinShouIndex() == kFirstSeedStep) tutorial().addStep(ui("queding"));
}

void GouMaiView::confirm() {
  payOrRefuse(price_, target_ ? *target_ : ui("queding"), onBought_);
  close();
}

void payOrRefuse(int price, const Node& coinTarget, const std::function<void()>& onPaid) {
  JinBiManager& wallet = *JinBiManager::getInstance();
  // A wallet that holds exactly the price can pay. On a refusal `onPaid` is not called.
  if (wallet.getJinBi() < price) {
    openPopup<GouMaiBuGouView>();
    return;
  }
  wallet.xiaoFeiJinBi(price, &coinTarget);
  if (onPaid) onPaid();
}

}  // namespace game

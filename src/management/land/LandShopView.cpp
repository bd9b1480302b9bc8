/*
 * Fills a shop with the kinds that the player's level unlocks and sells one into the land given to
 * setLand(). offer() opens the purchase popup and hands it purchaseConfirmed(), which counts the
 * purchase, stocks the record, tells the scene and closes the shop.
 */
#include "management/land/LandShopView.h"

#include "app/RootLayers.h"
#include "engine/widgets/Label.h"
#include "management/economy/GouMaiView.h"
#include "management/land/LandView.h"
#include "management/progress/ChengJiuManager.h"
#include "management/progress/DengJiManager.h"
#include "management/restaurant/CaiLiaoManager.h"
#include "state/LocalManager.h"

namespace game {

void LandShopView::addXinXi() {
  for (Node* icon : ui(setting_.icons).children()) {
    const std::string ofKind = "/#" + std::to_string(icon->tag());
    const Produce produce = manager_.produce(icon->tag());
    const CAILIAO_PRO ingredient = ingredients().getCaiLiao(produce.ingredient);
    const bool offered = isUnlocked(ingredient.unlockLevel);
    icon->setVisible(offered);
    ui("suo" + ofKind).setVisible(!offered);
    // A layout may lack this node for a kind, so it is looked up with find() and tested.
    if (Node* yield = layout().find("sucai" + ofKind)) yield->setVisible(offered);
    for (const auto& [container, number] : {std::pair{"jiage", produce.price}, {"shuliang", ingredient.num}}) {
      Node& tag = ui(container + ofKind);
      tag.setVisible(offered);
      tag.at<Label>("@0").setNumber(number);
    }
  }
}

void LandShopView::offer(int kind) {
  openPopup<GouMaiView>()->addJiaGe(manager_.produce(kind).price, ground_,
                                    whileAlive([this, kind] { purchaseConfirmed(kind); }));
}

void LandShopView::purchaseConfirmed(int kind) {
  ChengJiuManager::getInstance()->changeChengJiu(setting_.achievement, 1);
  saves().writeLocal_ChengJiu();
  RenWuManager::getInstance()->countTowards(setting_.tasks);
  // The record is stocked before onStocked(), so the scene can read the new kind from it. close()
  // comes last because LandView::of() reaches the scene through this popup's parent.
  manager_.setKind(id_, kind, static_cast<int>(wallClock()));
  LandView::of(*this).onStocked(id_);
  close();
}

}  // namespace game

// What the seed shop and the animal shops do alike: show the offer, sell one kind and put it into the plot or pen.
#pragma once

#include "framework/BaseView.h"
#include "management/land/LandManager.h"
#include "management/progress/RenWuManager.h"

namespace game {

/// It opens on its scene's view. The children of the layout's containers are tagged with their kind.
class LandShopView : public BaseView {
 protected:
  struct Setting {
    const char* icons;  ///< The container of what is tapped.
    int achievement;    ///< This and the tasks count a purchase.
    RENWU_KIND tasks;
  };

  LandShopView(LandManager& manager, const Setting& setting) : manager_(manager), setting_(setting) {}

  void setLand(Node* ground, int id) {
    ground_ = ground;
    id_ = id;
  }
  /// Shows each kind with its price and stock, or its lock.
  void addXinXi();
  void offer(int kind);

 private:
  void purchaseConfirmed(int kind);

  LandManager& manager_;
  Setting setting_;
  int id_ = 0;
  Weak<Node> ground_;  ///< Where the spent coins fly.
};

}  // namespace game

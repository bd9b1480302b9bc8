// The seed shop: buying a seed plants it.
#pragma once

#include "management/land/LandShopView.h"

namespace game {

class NongChangZhongView : public LandShopView {
 public:
  NongChangZhongView();

  void addNongChang(Node* soil, int id) { setLand(soil, id); }
  /// A seed's price; 0 for an unknown kind.
  static int getZhong(int kind);

 private:
  void onRun() override;
  void addXinShou();
};

}  // namespace game

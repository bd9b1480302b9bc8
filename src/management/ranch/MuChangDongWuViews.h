// The animal shops, one for the pens and one for the ponds: buying an animal places it.
#pragma once

#include "management/land/LandShopView.h"

namespace game {

class MuChangDongWu1View : public LandShopView {
 public:
  MuChangDongWu1View();

  void addMuChang(Node* ground, int id) { setLand(ground, id); }
  /// An animal's price; 0 for an unknown kind.
  static int getDongWu(int kind);

 protected:
  void build(const std::string& file);

 private:
  void onRun() override { build("vx_csb/MC_dongwu1.csb"); }
};

class MuChangDongWu2View : public MuChangDongWu1View {
 private:
  void onRun() override { build("vx_csb/MC_dongwu2.csb"); }
};

}  // namespace game

// Paces the interstitials: at most one in 40 s, and every fifth from the host's second network.
#pragma once

#include "framework/Game.h"

namespace game {

class ADManager : public Singleton<ADManager> {
 public:
  /// A request during the cool-down is dropped.
  void showInterstial();

  bool getAdOpen() const { return adOpen_; }
  void setAdOpen(bool open) { adOpen_ = open; }
  int getAdIndex() const { return adIndex_; }
  void setAdIndex(int index) { adIndex_ = index; }

 private:
  bool adOpen_ = true;
  int adIndex_ = 0;
};

}  // namespace game

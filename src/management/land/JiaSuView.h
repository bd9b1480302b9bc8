// The popup that sells a speed-up for a growing plot or pen.
#pragma once

#include "management/economy/GouMaiView.h"

namespace game {

class JiaSuView : public GouMaiView {
 public:
  /// Makes the popup close itself a second before the growth would end anyway.
  void addJiShi(int secondsLeft) {
    after(static_cast<float>(secondsLeft - 1), [this] { close(); });
  }

 private:
  void onRun() override { loadOffer("vx_csb/ui_jiasu.csb", "Consuming gold coins to make mature："); }
};

}  // namespace game

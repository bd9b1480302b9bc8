// The exit dialog that the Back key opens: quit, more games, or a few promoted apps.
#pragma once

#include "ads/promotion/KWAppBaseView.h"

namespace game {

class KWAppTuiChuView : public KWAppBaseView {
 public:
  KWAppTuiChuView() : KWAppBaseView(Banner::BackIfWanted) {}

 private:
  void onRun() override;
};

}  // namespace game

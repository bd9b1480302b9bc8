// The popup that says there is not enough gold.
#pragma once

#include "framework/SUIView.h"

namespace game {

class GouMaiBuGouView : public SUIView {
  void onRun() override;
};

}  // namespace game

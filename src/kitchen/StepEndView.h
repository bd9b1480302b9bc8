// The celebration at the end of a stage.
#pragma once

#include "framework/BaseView.h"

namespace game {

class StepEndView : public BaseView {
  void onRun() override;
};

}  // namespace game

// The banner that counts a finished day and, when it goes, begins the next.
#pragma once

#include "framework/BaseView.h"

namespace game {

class DayView : public BaseView {
  void onRun() override;
  void onExit() override;
  void addInfo();
  void addAction();
};

}  // namespace game

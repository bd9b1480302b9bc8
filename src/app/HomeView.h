// The title screen.
#pragma once

#include "framework/BaseView.h"

namespace game {

class HomeView : public BaseView {
  void onRun() override;
  /// The title's entrance, and the start button's pulse after it.
  void addStartAction();
  void addAction();
  void onStart();
};

}  // namespace game

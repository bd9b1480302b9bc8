// The screenshot popup: shows a capture of the scene, to be kept or mailed.
#pragma once

#include "framework/BaseView.h"

namespace game {

class PrintScreenView : public BaseView {
  void onRun() override;
  void onEnter() override;
  void onExit() override;
  void addCapture();
  void slideAway();
};

}  // namespace game

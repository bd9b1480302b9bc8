// Leaving a dish half cooked, which costs nothing.
#pragma once

#include "framework/SUIView.h"

namespace game {

/// The back button in the corner of a dish's scene.
class ZhiZuoFanHuiView : public BaseView {
  void onRun() override;
};

/// Asks whether to leave. The cooking goes on under it, with its hands hidden.
class QuXiaoZhiZuoView : public SUIView {
  void onRun() override;
  void onEnter() override;
  void onExit() override;
};

}  // namespace game

// The game as the platform sees it: launch, background and foreground.
#pragma once

#include "engine/Application.h"

namespace game {

class ZestmoorApp : public engine::Application {
 public:
  const char* title() const override { return "Zestmoor"; }
  engine::SurfaceFormat surfaceFormat() const override {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
  }
  bool onLaunch() override;
  void onEnterBackground() override;
  /// After two minutes away, the host shows its app-open ad.
  void onEnterForeground() override;
};

}  // namespace game

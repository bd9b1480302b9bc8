// The loading screen, which hides a scene switch and keeps touches from the scene under it.
#pragma once

#include "engine/fx/TiledSprite.h"
#include "engine/input/Layer.h"
#include "framework/Game.h"

namespace game {

class LoadingView : public Layer {
 public:
  bool onTouchBegan(const Touch& /*touch*/) override { return true; }
  /// Breaks up and is gone in 1.5 s.
  void onClear();

 private:
  void init() override;

  TiledSprite* picture_ = nullptr;
};

}  // namespace game

// A sprite that can break into tiles which shrink away, sweeping from its top right corner.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class TiledSprite : public Sprite {
 public:
  using Sprite::Sprite;

  void fadeOutTiles(float seconds, int tilesPerSide);

 private:
  void draw(Canvas& canvas, const Transform& toPixels, Color color) override;

  int tilesPerSide_ = 1;
  float progress_ = 0;
};

}  // namespace engine

/*
 * Draws the sprite as a grid of tiles that shrink towards their centres, one after another.
 * fadeOutTiles() only advances progress_ from 0 to 1, and draw() derives each tile's size from it.
 */
#include "engine/fx/TiledSprite.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Canvas.h"

namespace engine {

void TiledSprite::fadeOutTiles(float seconds, int tilesPerSide) {
  tilesPerSide_ = tilesPerSide;
  run(tween(seconds, [this](float t) { progress_ = t; }));
}

void TiledSprite::draw(Canvas& canvas, const Transform& toPixels, Color color) {
  if (progress_ == 0 || !texture()) return Sprite::draw(canvas, toPixels, color);
  constexpr float kShrinkShare = 0.3f;  // Of the whole time, for each tile.
  const float side = 1 / static_cast<float>(tilesPerSide_);
  for (int row = 0; row < tilesPerSide_; ++row) {
    for (int column = 0; column < tilesPerSide_; ++column) {
      const Rect part{static_cast<float>(column) * side, static_cast<float>(row) * side, side, side};
      // Start times spread over the first 70%, so the last tile still has its 30%. With 4 tiles a
      // side the top right one begins at 0 and the bottom left one at 0.75 * 0.7 = 0.525, gone by
      // 0.825.
      const float begins = (1 - (part.right() + part.top()) / 2) * (1 - kShrinkShare);
      const float left = 1 - std::clamp((progress_ - begins) / kShrinkShare, 0.f, 1.f);
      const Vec2 extent = size().at({side, side}) * left;
      const Vec2 corner = size().at(part.centre()) - extent / 2;
      canvas.picture(*texture(), toPixels, {corner.x, corner.y, extent.x, extent.y}, color, part);
    }
  }
}

}  // namespace engine

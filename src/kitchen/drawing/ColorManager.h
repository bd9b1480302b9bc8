// The colouring book: fills the region under the finger, up to its black outline or any other colour.
#pragma once

#include "kitchen/drawing/Pixels.h"

namespace game {

/// A point on the edge of a growing fill, in the sprite's own space.
struct DRAWCOLOR {
  int x = 0;
  int y = 0;
};

/// A colour's alpha is ignored throughout.
class ColorManager : public Singleton<ColorManager> {
 public:
  /// Starts on a fresh copy of the picture, which the sprite shows.
  void addColorImage(Sprite* sprite, const std::string& file);
  /// Fills the region at a point of the window.
  void drawColor(Vec2 point, Color colour);
  /// The same for a broad fingertip: also the regions 10 pixels to each side.
  void drawCircleColor(Vec2 point, Color colour);

  // The steps of a fill, in the sprite's own space.
  /// Picks the colour to replace; false on an outline and outside the picture.
  bool onClickColor(int x, int y);
  void decodeDrawImage(Vec2 point, Color colour);
  /// Recolours and marks one pixel, if it is opaque and of the picked colour.
  bool drawImage(int x, int y, Color colour);
  /// Takes the marks off.
  void drawImageEnd();

 private:
  bool fillAt(Vec2 point, Color colour);
  void showFill();

  Image colorImage_;
  Weak<Sprite> colorSprite_;
  Color clickColor_;
};

}  // namespace game

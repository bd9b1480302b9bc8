// The brushes that move one picture's pixels towards another's. DrawManager guides them along a stroke.
#pragma once

#include "kitchen/drawing/Pixels.h"

namespace game {

enum DRAWTYPE : std::uint8_t { DRAW_COPY, DRAW_COVER, DRAW_CLEAR };

/// An area to paint, in the sprite's own space. The maxima belong to it.
struct DrawRect {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int centerX = 0;
  int centerY = 0;
  bool isCircle = false;  ///< Only what lies strictly inside the brush's circle counts.
};

/// "Init" is the picture that is painted on, "draw" the one that the paint comes from.
class DrawImageManager {
 public:
  Image* getInitImageIcon(const std::string& name) { return &initImageIcons_.get(name); }
  Image* getDrawImageIcon(const std::string& name) { return &drawImageIcons_.get(name); }

  Image* getInitImage() const { return currentInitImage_; }
  void setInitImage(Image* image) { currentInitImage_ = image; }
  Image* getDrawImage() const { return currentDrawImage_; }
  void setDrawImage(Image* image) { currentDrawImage_ = image; }
  /// The gap between a stroke's points is painted too.
  bool getIsAuto() const { return isAuto_; }
  void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
  int getRadius() const { return radius_; }
  void setRadius(int pixels) { radius_ = pixels; }
  DRAWTYPE getDrawType() const { return drawType_; }
  void setDrawType(DRAWTYPE type) { drawType_ = type; }
  /// Segments painted since the sprite last got a new texture.
  int getDrawLockNum() const { return drawLockNum_; }
  void setDrawLockNum(int segments) { drawLockNum_ = segments; }

 protected:
  /// Calls `paint` for each point of each of `drawRects_` that lies on the picture.
  void forEachPoint(const std::function<void(const DrawRect& rect, int x, int y)>& paint);
  /// Moves a pixel `share` / `whole` of the way to the source's, if both pictures have it.
  void mix(int x, int y, int share, int whole);

  std::vector<DrawRect> drawRects_;
  PictureCache initImageIcons_;
  bool isChanged_ = false;

 private:
  PictureCache drawImageIcons_;
  Image* currentInitImage_ = nullptr;
  Image* currentDrawImage_ = nullptr;
  bool isAuto_ = false;
  int radius_ = 0;
  DRAWTYPE drawType_ = DRAW_COPY;
  int drawLockNum_ = 0;
};

/// The eraser: each pass goes 40 % of the way.
class DrawClearManager : public DrawImageManager {
 public:
  void drawClearData();
  void drawClearImage(int x, int y) { mix(x, y, 2, 5); }
};

/// The soft brush: all of the source at its centre, none at its rim.
class DrawCoverManager : public DrawClearManager {
 public:
  void drawCoverData();
  void drawCoverImage(const DrawRect& rect, int x, int y);
};

/// The hard brush.
class DrawCopyManager : public DrawCoverManager {
 public:
  void drawCopyData();
  void drawCopyImage(int x, int y) { mix(x, y, 1, 1); }
};

}  // namespace game

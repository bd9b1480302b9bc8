/*
 * Turns each move of a finger into rectangles and paints them in one pass. `onDrawBegan` sets
 * where a stroke starts, and `drawImage` goes on from the last point to the new one: it sets up
 * the brush, collects the areas in `drawRects_`, runs the brush of the given type over them and
 * now and then gives the sprite a new texture.
 */
#include "kitchen/drawing/DrawManager.h"

namespace game {
namespace {

constexpr int kSegmentsPerTexture = 3;
/// How far a slice of the hard brush reaches along the stroke. The other brushes must meet each pixel only once.
constexpr int kCopySliceReach = 5;

}  // namespace

void DrawManager::drawImage(Sprite* sprite, Vec2 point, const std::string& initName, const std::string& drawName,
                            DRAWTYPE type, int radius, bool isAuto) {
  if (!sprite) return;
  setIsAuto(isAuto);
  setRadius(radius);
  setDrawType(type);
  setInitImage(getInitImageIcon(initName));
  setDrawImage(getDrawImageIcon(drawName));

  drawRects_.clear();
  decodeDrawImage(sprite->fromWindow(lastPoint_), sprite->fromWindow(point));
  lastPoint_ = point;
  switch (type) {
    case DRAW_COPY:
      drawCopyData();
      break;
    case DRAW_COVER:
      drawCoverData();
      break;
    case DRAW_CLEAR:
      drawClearData();
      break;
  }
  drawRects_.clear();

  setDrawLockNum(getDrawLockNum() + 1);
  // The count goes on past three while segments change nothing, so the next one that does paint is
  // shown at once.
  if (getDrawLockNum() < kSegmentsPerTexture || !isChanged_) return;
  setDrawLockNum(0);
  showPixels(*sprite, *getInitImage());
}

void DrawManager::decodeDrawImage(Vec2 from, Vec2 to) {
  decodePointVector(to);
  // Without the slices a stroke is a row of separate round dabs, one for each move.
  if (!getIsAuto()) return;
  const Vec2 travel = to - from;
  const int columns = static_cast<int>(std::abs(travel.x));
  const int rows = static_cast<int>(std::abs(travel.y));
  const bool vertical = rows >= columns;
  // A travel of (30, -12) takes 30 steps of (1, -0.4), which leaves no gap between slices. Below
  // one pixel the step is zero, and a single slice is still added.
  const int steps = std::max(rows, columns);
  // A pixel at a time along the longer axis.
  const Vec2 step = steps == 0 ? Vec2{} : travel / std::abs(vertical ? travel.y : travel.x);
  for (int i = 0; i <= steps; ++i) decodeLineVector(from + step * static_cast<float>(i), vertical);
}

void DrawManager::decodePointVector(Vec2 point) {
  addRect(point, getRadius(), getRadius(), true);
}

void DrawManager::decodeLineVector(Vec2 point, bool vertical) {
  // Copying a pixel twice gives the same result, so those slices may overlap, while a second blend
  // would go further towards the source.
  const int along = getDrawType() == DRAW_COPY ? kCopySliceReach : 0;
  addRect(point, vertical ? getRadius() : along, vertical ? along : getRadius(), false);
}

void DrawManager::addRect(Vec2 centre, int reachX, int reachY, bool isCircle) {
  const auto shifted = [](float from, int by) { return static_cast<int>(from + static_cast<float>(by)); };
  drawRects_.push_back({.minX = shifted(centre.x, -reachX),
                        .maxX = shifted(centre.x, reachX),
                        .minY = shifted(centre.y, -reachY),
                        .maxY = shifted(centre.y, reachY),
                        .centerX = static_cast<int>(centre.x),
                        .centerY = static_cast<int>(centre.y),
                        .isCircle = isCircle});
}

}  // namespace game

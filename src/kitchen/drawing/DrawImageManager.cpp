/*
 * Blends pixels of one picture into another, area by area. A pass visits the points of each
 * rectangle in `drawRects_` and hands them to a brush; the brushes differ in the share that they
 * pass to `mix`. Afterwards `isChanged_` tells whether that pass reached a pixel that both
 * pictures have.
 */
#include "kitchen/drawing/DrawImageManager.h"

namespace game {
namespace {

double distanceFromCentre(const DrawRect& rect, int x, int y) {
  const double dx = x - rect.centerX;
  const double dy = y - rect.centerY;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void DrawImageManager::forEachPoint(const std::function<void(const DrawRect&, int, int)>& paint) {
  isChanged_ = false;
  if (!currentInitImage_) return;
  for (const DrawRect& rect : drawRects_) {
    for (int x = std::max(rect.minX, 0); x <= std::min(rect.maxX, currentInitImage_->width - 1); ++x) {
      // `pixelAt` takes the row as height minus y, so y runs from 1 to the height: in a picture
      // 100 high, y = 100 is row 0 and y = 1 is row 99.
      for (int y = std::max(rect.minY, 1); y <= std::min(rect.maxY, currentInitImage_->height); ++y) {
        if (!rect.isCircle || distanceFromCentre(rect, x, y) < radius_) paint(rect, x, y);
      }
    }
  }
}

void DrawImageManager::mix(int x, int y, int share, int whole) {
  if (!currentInitImage_ || !currentDrawImage_) return;
  Color* pixel = pixelAt(*currentInitImage_, x, y);
  // Pictures of different sizes meet at their top left corners.
  const int row = currentInitImage_->height - y;
  if (!pixel || !currentDrawImage_->contains(x, row)) return;
  const Color source = currentDrawImage_->at(x, row);
  // Alpha is mixed like the colours. With the eraser's 2 of 5, a channel at 100 moves towards 200
  // as (400 + 300) / 5 = 140.
  for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
    pixel->*channel = static_cast<std::uint8_t>((share * source.*channel + (whole - share) * pixel->*channel) / whole);
  }
  isChanged_ = true;
}

void DrawClearManager::drawClearData() {
  forEachPoint([this](const DrawRect&, int x, int y) { drawClearImage(x, y); });
}

void DrawCoverManager::drawCoverData() {
  forEachPoint([this](const DrawRect& rect, int x, int y) { drawCoverImage(rect, x, y); });
}

void DrawCoverManager::drawCoverImage(const DrawRect& rect, int x, int y) {
  const int radius = getRadius();
  // The radius is the divisor in `mix`, so zero must stop here.
  if (radius <= 0) return;
  // With a radius of 20, a point 5.7 away counts as 5 and takes 15 / 20 of the source.
  mix(x, y, std::max(0, radius - static_cast<int>(distanceFromCentre(rect, x, y))), radius);
}

void DrawCopyManager::drawCopyData() {
  forEachPoint([this](const DrawRect&, int x, int y) { drawCopyImage(x, y); });
}

}  // namespace game

/*
 * Flood-fills a picture in memory, which the sprite then shows as a texture. A touch is turned
 * into the sprite's space, the pixel there gives the colour to replace, and the fill spreads from
 * its neighbours to others of exactly that colour. Painted pixels carry a marking alpha until the
 * texture has been made, so one touch paints no pixel twice.
 */
#include "kitchen/drawing/ColorManager.h"

#include <array>
#include <utility>

#include "engine/Assets.h"

namespace game {
namespace {

constexpr std::uint8_t kOpaque = 255;
/// Marks what the current fill has reached, so that it ends even when it paints the colour that is there.
constexpr std::uint8_t kFilled = 254;
constexpr std::array<Vec2, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<Vec2, 5> kFingertip{{{0, 0}, {-10, 0}, {0, 10}, {10, 0}, {0, -10}}};

void addNeighbours(std::vector<DRAWCOLOR>& frontier, Vec2 point) {
  for (const Vec2 step : kNeighbours) {
    frontier.push_back({static_cast<int>(point.x + step.x), static_cast<int>(point.y + step.y)});
  }
}

}  // namespace

void ColorManager::addColorImage(Sprite* sprite, const std::string& file) {
  colorImage_ = assets().image(file);
  colorSprite_ = sprite;
}

void ColorManager::drawColor(Vec2 point, Color colour) {
  if (colorSprite_ && fillAt(colorSprite_->fromWindow(point), colour)) showFill();
}

void ColorManager::drawCircleColor(Vec2 point, Color colour) {
  if (!colorSprite_) return;
  // Two of the points may fall into the same region. The later one then picks the fresh paint as
  // its colour, but the marked pixels around it do not match an opaque one, so its fill ends at
  // once.
  for (const Vec2 offset : kFingertip) fillAt(colorSprite_->fromWindow(point) + offset, colour);
  showFill();
}

bool ColorManager::fillAt(Vec2 point, Color colour) {
  if (!onClickColor(static_cast<int>(point.x), static_cast<int>(point.y))) return false;
  decodeDrawImage(point, colour);
  return true;
}

void ColorManager::showFill() {
  showPixels(*colorSprite_, colorImage_);
  drawImageEnd();
}

bool ColorManager::onClickColor(int x, int y) {
  const Color* pixel = pixelAt(colorImage_, x, y);
  if (!pixel || (pixel->r == 0 && pixel->g == 0 && pixel->b == 0)) return false;
  clickColor_ = {pixel->r, pixel->g, pixel->b, kOpaque};
  return true;
}

void ColorManager::decodeDrawImage(Vec2 point, Color colour) {
  std::vector<DRAWCOLOR> frontier;
  addNeighbours(frontier, point);
  while (!frontier.empty()) {
    // The exchange hands over the current ring and leaves an empty list for the next; adding to
    // the list while walking it would invalidate the loop.
    for (const auto [x, y] : std::exchange(frontier, {})) {
      if (drawImage(x, y, colour)) addNeighbours(frontier, {static_cast<float>(x), static_cast<float>(y)});
    }
  }
}

bool ColorManager::drawImage(int x, int y, Color colour) {
  Color* pixel = pixelAt(colorImage_, x, y);
  if (!pixel || *pixel != clickColor_) return false;
  *pixel = {colour.r, colour.g, colour.b, kFilled};
  return true;
}

void ColorManager::drawImageEnd() {
  for (Color& pixel : colorImage_.pixels) {
    if (pixel.a == kFilled) pixel.a = kOpaque;
  }
}

}  // namespace game

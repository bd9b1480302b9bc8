/*
 * Clears a bite of random shape out of a cached picture and gives the sprite a new texture of it.
 * The holes stay in the cache, so each bite adds to the ones before until the cache is reloaded.
 */
#include "kitchen/drawing/EatManager.h"

#include <array>

namespace game {
namespace {

struct Bite {
  Vec2 reach;  ///< In radii.
  bool round = false;
};
constexpr std::array<Bite, 4> kBites{{{{1, 1}, true}, {{1, 1}}, {{2, 1}}, {{1, 2}}}};

}  // namespace

void EatManager::onEat(Sprite& sprite, const std::string& name, const Touch& touch, int radius) {
  eatImage_ = getEatImageIcon(name);
  const Vec2 centre = sprite.fromWindow(touch.location);
  const Bite& bite = kBites[randomBelow(kBites.size())];
  // With a radius of 30, the bite {2, 1} reaches 60 to each side and 30 up and down.
  const Vec2 reach = bite.reach * static_cast<float>(radius);
  const Vec2 first = centre - reach;
  const Vec2 last = centre + reach;
  for (int x = std::max(0, static_cast<int>(first.x)); x < eatImage_->width; ++x) {
    for (int y = std::max(0, static_cast<int>(first.y)); y <= eatImage_->height; ++y) {
      const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
      // To the right of the bite, this ends every column at its first point.
      if (point.x > last.x || point.y > last.y) break;
      if (!bite.round || (point - centre).length() < reach.x) onChangeRGB(x, y);
    }
  }
  showPixels(sprite, *eatImage_);
}

void EatManager::onChangeRGB(int x, int y) {
  if (Color* pixel = eatImage_ ? pixelAt(*eatImage_, x, y) : nullptr) *pixel = {0, 0, 0, 0};
}

}  // namespace game

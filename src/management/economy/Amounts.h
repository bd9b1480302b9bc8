// Adding to amounts of gold, and showing what was added.
#pragma once

#include <limits>

#include "framework/Game.h"

namespace game {

/// The sum, held at the ends of an int's range.
constexpr int saturatingSum(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

/// How a figure rises and fades.
struct FloatStyle {
  const char* layout;  ///< It has a label "num".
  float seconds;
  int endOpacity;
  float lifeSeconds;
};

/// For portions and savings.
constexpr FloatStyle kGrowthFloat{"vx_csb/canting_zhizuocai.csb", 1.5f, 100, 1.7f};

/// Puts the figure on the effect layer at a point of the window, and lets it float away.
Node& floatAmount(int amount, Vec2 from, const FloatStyle& style);

}  // namespace game

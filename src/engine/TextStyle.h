// How a text looks.
#pragma once

#include "engine/Geometry.h"

namespace engine {

enum class TextAlign : std::uint8_t { Left, Centre, Right };

struct TextStyle {
  float fontSize = 26;
  Color color = Color::rgb(0x5b3420);
  /// Width of the brown line around the letters; 0 for none.
  float outline = 0;
  TextAlign align = TextAlign::Centre;
  /// The text wraps at the box's width and, if the box has a height, shrinks until it fits. Empty: one free line.
  Size box;
};

}  // namespace engine

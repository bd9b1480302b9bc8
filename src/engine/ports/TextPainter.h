// Lays out and paints UTF-8 text in any script.
#pragma once

#include <string>

#include "engine/Image.h"
#include "engine/TextStyle.h"

namespace engine {

class TextPainter {
 public:
  virtual ~TextPainter() = default;
  /// The style's box, with what it leaves open filled in from the text.
  virtual Size measure(const std::string& text, const TextStyle& style) = 0;
  /// A picture of the measured size times `density`.
  virtual Image paint(const std::string& text, const TextStyle& style, float density) = 0;
};

}  // namespace engine

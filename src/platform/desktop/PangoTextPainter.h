// The text port on Pango, which shapes, wraps and finds a font for every script.
#pragma once

#include "engine/ports/TextPainter.h"

namespace platform {

class PangoTextPainter : public engine::TextPainter {
 public:
  engine::Size measure(const std::string& text, const engine::TextStyle& style) override;
  engine::Image paint(const std::string& text, const engine::TextStyle& style, float density) override;

  struct Report {
    int lines;
    int missingGlyphs;
    float fontSize;  ///< After shrinking to fit.
    bool fits;
  };
  /// How a text comes out, for checking translations.
  static Report inspect(const std::string& text, const engine::TextStyle& style);
};

}  // namespace platform

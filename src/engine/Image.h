// Pixels in memory.
#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Rows run from the top down; alpha is not premultiplied.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int w, int h, Color fill = {0, 0, 0, 0}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  bool empty() const { return pixels.empty(); }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Each pixel of the result is the average of the block of pixels that it covers; a clear pixel lends no colour.
/// `width` and `height` are at least 1 and no larger than the image's.
Image scaledDown(const Image& image, int width, int height);

}  // namespace engine

/*
 * Shrinks a picture by giving each result pixel a block of source pixels, the crossing of a row
 * span and a column span, and averaging over it. Colours are weighted by their alpha.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

/// The source's pixels from `first` up to, but without, `last` make up result pixel `at` of `count`.
struct Span {
  int first;
  int last;
};

// Spans meet without gap or overlap when shrinking: 10 pixels onto 4 give 0-2, 2-5, 5-7 and 7-10.
// The product is taken in 64 bits so that it cannot overflow an int.
Span span(int at, int count, int length) {
  const int first = static_cast<int>(static_cast<std::int64_t>(at) * length / count);
  const int last = static_cast<int>(static_cast<std::int64_t>(at + 1) * length / count);
  return {first, std::max(first + 1, last)};
}

}  // namespace

Image scaledDown(const Image& image, int width, int height) {
  Image result(width, height);
  for (int y = 0; y < height; ++y) {
    const Span rows = span(y, height, image.height);
    for (int x = 0; x < width; ++x) {
      const Span columns = span(x, width, image.width);
      std::uint64_t r = 0;
      std::uint64_t g = 0;
      std::uint64_t b = 0;
      std::uint64_t a = 0;
      for (int row = rows.first; row < rows.last; ++row) {
        for (int column = columns.first; column < columns.last; ++column) {
          const Color pixel = image.at(column, row);
          r += std::uint64_t{pixel.r} * pixel.a;
          g += std::uint64_t{pixel.g} * pixel.a;
          b += std::uint64_t{pixel.b} * pixel.a;
          a += pixel.a;
        }
      }
      if (a == 0) continue;  // Stays clear.
      const auto count = static_cast<std::uint64_t>(rows.last - rows.first) * (columns.last - columns.first);
      const auto average = [](std::uint64_t sum, std::uint64_t over) {
        // Adding half the divisor rounds to nearest: 7 over 2 gives 4.
        return static_cast<std::uint8_t>((sum + over / 2) / over);
      };
      // Colours divide by the alpha sum, alpha by the pixel count: one opaque red pixel beside a
      // clear one gives full red at alpha 128.
      result.at(x, y) = {average(r, a), average(g, a), average(b, a), average(a, count)};
    }
  }
  return result;
}

}  // namespace engine

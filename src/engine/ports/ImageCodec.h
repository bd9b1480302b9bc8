// Reads and writes picture files.
#pragma once

#include <string>
#include <string_view>

#include "engine/Image.h"

namespace engine {

class ImageCodec {
 public:
  /// Pictures may come from the network, so larger ones are refused before they are decoded.
  static constexpr int kLargestSide = 4096;

  virtual ~ImageCodec() = default;
  /// PNG or JPEG. The image is empty when the bytes are neither, or too large.
  virtual Image decode(std::string_view bytes) = 0;
  virtual bool savePng(const Image& image, const std::string& path) = 0;
};

}  // namespace engine

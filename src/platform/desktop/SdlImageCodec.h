// The image port on libpng and SDL_image.
#pragma once

#include "engine/ports/ImageCodec.h"

namespace platform {

class SdlImageCodec : public engine::ImageCodec {
 public:
  engine::Image decode(std::string_view bytes) override;
  bool savePng(const engine::Image& image, const std::string& path) override;
};

}  // namespace platform

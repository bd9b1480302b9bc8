#include "platform/desktop/SdlImageCodec.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  unsigned value = 0;
  for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | byte;
  return value;
}

/// The longer side that the file's header announces; 0 when there is none.
unsigned announcedSide(std::string_view bytes, bool isPng) {
  if (isPng)
    return bigEndian(bytes, 12, 4) == 0x49484452 ? std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)) : 0;
  for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
    const unsigned marker = bigEndian(bytes, at + 1, 1);
    const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
    if (startsFrame) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    const bool hasLength = marker == 0xc4 || (marker >= 0xdb && marker <= 0xfe);
    if (!hasLength) break;
  }
  return 0;
}

}  // namespace

engine::Image SdlImageCodec::decode(std::string_view bytes) {
  const bool isPng = bytes.starts_with("\x89PNG");
  if (!isPng && !bytes.starts_with("\xff\xd8")) return {};
  const unsigned side = announcedSide(bytes, isPng);
  if (side == 0 || side > kLargestSide) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  engine::Image image(surface->w, surface->h);
  const auto* row = static_cast<const char*>(surface->pixels);
  for (int y = 0; y < image.height; ++y, row += surface->pitch) {
    std::memcpy(&image.at(0, y), row, sizeof(engine::Color) * image.width);
  }
  return image;
}

bool SdlImageCodec::savePng(const engine::Image& image, const std::string& path) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return !image.empty() && surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace platform

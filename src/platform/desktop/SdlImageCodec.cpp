/*
 * Decodes PNG and JPEG bytes into the engine's RGBA images and writes images out as PNG. The two
 * bytes that open a JPEG choose its reader, and everything else is taken for PNG. Both readers
 * check the size stated in the header before they make room for the pixels, and return an empty
 * image on failure.
 */
#include "platform/desktop/SdlImageCodec.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <memory>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Bytes past the end are left out, so a read beyond the data gives 0 instead of throwing. The
// bytes 01 2c give 300.
unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  unsigned value = 0;
  for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | byte;
  return value;
}

bool isAllowed(unsigned width, unsigned height) {
  return std::min(width, height) > 0 && std::max(width, height) <= engine::ImageCodec::kLargestSide;
}

/// Straight into the image's own pixels, since all of the game's pictures come this way.
engine::Image decodePng(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  engine::Image image;
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0 && isAllowed(png.width, png.height)) {
    png.format = PNG_FORMAT_RGBA;
    image = {static_cast<int>(png.width), static_cast<int>(png.height)};
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) image = {};
  }
  png_image_free(&png);
  return image;
}

// Walks the segments after the two opening bytes. A segment's length counts itself but not its
// marker, so one at 2 with length 16 leads to 20. A frame header holds the height at offset 5 and
// the width at 7. The walk stops where the data ends, since the read there gives 0, or at a marker
// not listed below.
bool announcesAllowedSize(std::string_view jpeg) {
  for (std::size_t at = 2; bigEndian(jpeg, at, 1) == 0xff; at += 2 + bigEndian(jpeg, at + 2, 2)) {
    const unsigned marker = bigEndian(jpeg, at + 1, 1);
    const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
    if (startsFrame) return isAllowed(bigEndian(jpeg, at + 7, 2), bigEndian(jpeg, at + 5, 2));
    const bool hasLength = marker == 0xc4 || (marker >= 0xdb && marker <= 0xfe);
    if (!hasLength) break;
  }
  return false;
}

engine::Image decodeJpeg(std::string_view bytes) {
  if (!announcesAllowedSize(bytes)) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface surface(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return {};
  engine::Image image(surface->w, surface->h);
  const auto* row = static_cast<const char*>(surface->pixels);
  // Rows of a surface may be padded, so each is copied by itself, stepping by the pitch.
  for (int y = 0; y < image.height; ++y, row += surface->pitch) {
    std::memcpy(&image.at(0, y), row, sizeof(engine::Color) * image.width);
  }
  return image;
}

}  // namespace

engine::Image SdlImageCodec::decode(std::string_view bytes) {
  return bytes.starts_with("\xff\xd8") ? decodeJpeg(bytes) : decodePng(bytes);
}

bool SdlImageCodec::savePng(const engine::Image& image, const std::string& path) {
  // The surface borrows the image's pixels, and saving only reads them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return !image.empty() && surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace platform

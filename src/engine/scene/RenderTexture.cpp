/*
 * Keeps the picture in memory and shows it through an inner sprite. Clearing and painting both end
 * in `setPixels`, which makes a new texture from the whole picture, so pixels and sprite agree.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/Director.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

Color over(Color top, Color bottom) {
  // What shows through from below: a top alpha of 128 over an opaque pixel leaves 127, so the
  // colours mix 128 to 127 and the result is opaque.
  const int below = bottom.a * (255 - top.a) / 255;
  const int alpha = top.a + below;
  if (alpha == 0) return bottom;
  const auto mix = [&](int upper, int lower) {
    return static_cast<std::uint8_t>((upper * top.a + lower * below) / alpha);
  };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

void RenderTexture::init() {
  sprite_ = addChild(create<Sprite>(Texture::fromImage(pixels_)));
}

void RenderTexture::clear(Color color) {
  setPixels(Image(pixels_.width, pixels_.height, color));
}

void RenderTexture::paint(Node& node) {
  Image painted = director().capture(node, pixels_.size());
  // The blend pairs pixels one by one, so a capture of another size is dropped and the picture
  // stays as it was.
  if (painted.size() != pixels_.size()) return;
  std::ranges::transform(painted.pixels, pixels_.pixels, painted.pixels.begin(), over);
  setPixels(std::move(painted));
}

void RenderTexture::setPixels(Image pixels) {
  pixels_ = std::move(pixels);
  sprite_->setTexture(Texture::fromImage(pixels_));
}

}  // namespace engine

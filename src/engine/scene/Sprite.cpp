/*
 * Stretches one shared texture over the node's size. Setting a texture resets that size, so a size
 * of one's own has to be set afterwards.
 */
#include "engine/scene/Sprite.h"

#include "engine/Assets.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Texture.h"

namespace engine {

void Sprite::setImage(const std::string& file) {
  if (auto texture = assets().texture(file)) setTexture(std::move(texture));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  // Null takes the picture away but leaves the size.
  if (texture_) setSize(texture_->size());
}

std::string Sprite::image() const {
  return texture_ ? texture_->file() : "";
}

void Sprite::draw(Canvas& canvas, const Transform& toPixels, Color color) {
  if (texture_) canvas.picture(*texture_, toPixels, {0, 0, size().width, size().height}, color);
}

void Sprite::preload(Canvas& canvas, const Transform& toPixels) {
  // `Canvas::picture` loads through the same call; here only the loading matters, so the handle is
  // ignored.
  if (texture_) canvas.load(*texture_, toPixels);
}

}  // namespace engine

/*
 * Keeps edited pictures in memory and makes textures of them on request; a change to a cached
 * picture is not seen on a sprite until `showPixels` is called.
 */
#include "kitchen/drawing/Pixels.h"

#include "engine/Assets.h"
#include "engine/scene/Texture.h"

namespace game {

void showPixels(Sprite& sprite, const Image& image) {
  if (!image.empty()) sprite.setTexture(Texture::fromImage(image));
}

Image& PictureCache::get(const std::string& name) {
  const auto cached = std::ranges::find(icons_, name, &DrawImageIcon::name);
  if (cached != icons_.end()) return cached->image;
  // A deque's `push_back` moves no element, which keeps the pointers that the brushes hold valid.
  icons_.push_back({name, assets().image(name)});
  return icons_.back().image;
}

void PictureCache::replace(const std::string& name, const std::string& file) {
  const auto cached = std::ranges::find(icons_, name, &DrawImageIcon::name);
  if (cached != icons_.end()) cached->image = assets().image(file);
}

void PictureCache::reloadAll() {
  for (DrawImageIcon& icon : icons_) icon.image = assets().image(icon.name);
}

}  // namespace game

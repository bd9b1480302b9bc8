// What the tools that paint, fill and bite a sprite's picture have in common.
#pragma once

#include <deque>

#include "engine/Image.h"
#include "framework/Game.h"

namespace game {

/// The pixel at a point of a sprite's own space, where Y points up; null outside the picture.
inline Color* pixelAt(Image& image, int x, int y) {
  const int row = image.height - y;
  return image.contains(x, row) ? &image.at(x, row) : nullptr;
}

/// Gives the sprite a texture of these pixels. A picture that could not be loaded leaves it as it is.
void showPixels(Sprite& sprite, const Image& image);

struct DrawImageIcon {
  std::string name;
  Image image;
};

/// Pictures by file name, which keep what was done to them. References to them stay valid.
class PictureCache {
 public:
  /// Loads the picture on first use; one that cannot be loaded has no pixels.
  Image& get(const std::string& name);
  /// Replaces the picture of that name, if it is cached, with the file's.
  void replace(const std::string& name, const std::string& file);
  void reloadAll();

 private:
  std::deque<DrawImageIcon> icons_;
};

}  // namespace game

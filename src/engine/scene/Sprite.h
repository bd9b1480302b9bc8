// A node that shows a picture. Its anchor starts in the middle.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Sprite : public Node {
 public:
  Sprite() { setAnchor({0.5f, 0.5f}); }
  explicit Sprite(const std::string& file) : Sprite() { setImage(file); }
  explicit Sprite(std::shared_ptr<Texture> texture) : Sprite() { setTexture(std::move(texture)); }

  /// Either gives the sprite the new picture's size. A missing file leaves the sprite as it is.
  void setImage(const std::string& file);
  void setTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  /// The picture's file; empty when it has none.
  std::string image() const;

 protected:
  void draw(Canvas& canvas, const Transform& toPixels, Color color) override;
  void preload(Canvas& canvas, const Transform& toPixels) override;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine

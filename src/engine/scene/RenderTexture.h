// A picture that nodes can be drawn into and whose pixels can be read back.
#pragma once

#include "engine/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// The picture is shown by an inner sprite, centred on the node's position.
class RenderTexture : public Node {
 public:
  RenderTexture(int width, int height) : pixels_(width, height) {}

  void clear(Color color = {0, 0, 0, 0});
  /// Draws `node` over what is there; the picture's bottom left corner is the origin of the node's parent space.
  void paint(Node& node);
  const Image& pixels() const { return pixels_; }
  void setPixels(Image pixels);
  Sprite& sprite() const { return *sprite_; }

 private:
  void init() override;

  Image pixels_;
  Ref<Sprite> sprite_;
};

}  // namespace engine

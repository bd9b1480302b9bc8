// Draws textured triangles. Its coordinates are pixels, Y down.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/Image.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

enum class Blend : std::uint8_t { Normal, Add };

class Renderer {
 public:
  /// Null draws plain colour.
  using TextureId = void*;

  virtual ~Renderer() = default;
  virtual TextureId createTexture(const Image& image) = 0;
  virtual void destroyTexture(TextureId texture) = 0;

  /// Clears the screen and returns its size.
  virtual Size beginFrame() = 0;
  virtual void endFrame() = 0;
  virtual void setClip(const std::optional<Rect>& clip) = 0;
  virtual void draw(TextureId texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  /// Sends what `paint` draws to a clear picture instead of the screen, and reads that back.
  virtual Image drawOffscreen(int width, int height, const std::function<void()>& paint) = 0;
};

}  // namespace engine

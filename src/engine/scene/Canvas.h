// Collects what the nodes draw and hands it to the renderer in one batch per run of the same texture.
#pragma once

#include <array>

#include "engine/ports/Renderer.h"

namespace engine {

class Texture;

class Canvas {
 public:
  /// `area` is the part of the target to draw in, in pixels; `density` is its pixels per unit.
  void begin(Renderer& renderer, const Rect& area, float density);
  void end();

  /// Draws the `part` (fractions, Y up) of a texture over `box`.
  void picture(Texture& texture, const Transform& toPixels, const Rect& box, Color color,
               const Rect& part = {0, 0, 1, 1}, Blend blend = Blend::Normal);
  /// The version of the texture that suits that scale, made ready to be drawn; null if it is broken.
  Renderer::TextureId load(Texture& texture, const Transform& toPixels) const;
  /// Four corners in order around the quad, in pixels. Without a texture it is plain colour.
  void quad(Texture* texture, const std::array<Vertex, 4>& corners);

  /// Limits drawing to a rectangle of pixels within the current limit, and returns that earlier limit.
  Rect narrowClip(const Rect& pixels);
  void restoreClip(const Rect& earlier);

 private:
  void add(Renderer::TextureId texture, Blend blend, const std::array<Vertex, 4>& corners);
  void flush();

  Renderer* renderer_ = nullptr;
  float density_ = 1;
  Rect clip_;
  Renderer::TextureId texture_ = nullptr;
  Blend blend_ = Blend::Normal;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine

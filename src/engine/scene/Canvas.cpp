/*
 * Gathers quads into one list of vertices and indices and sends it to the renderer when the
 * texture, blend or clip changes, or at the end. Drawing calls belong between `begin` and `end`;
 * `picture` and `quad` both pass through `add`, which decides whether the pending batch can grow.
 * The clip applies to a whole batch, so `restoreClip` flushes before it changes.
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/Texture.h"

namespace engine {
namespace {

/// Magnified by more than this, a picture is drawn from its double-size version.
constexpr float kSharpAbove = 1.25f;

}  // namespace

void Canvas::begin(Renderer& renderer, const Rect& area, float density) {
  renderer_ = &renderer;
  density_ = density;
  restoreClip(area);
}

void Canvas::end() {
  flush();
  renderer_->setClip(std::nullopt);
}

void Canvas::picture(Texture& texture, const Transform& toPixels, const Rect& box, Color color, const Rect& part,
                     Blend blend) {
  const Rect covered = toPixels * box;
  // Testing before `load` also spares a picture outside the clip from being made ready.
  if (covered.width <= 0 || covered.height <= 0 || !covered.intersects(clip_)) return;
  void* handle = load(texture, toPixels);
  if (!handle) return;
  // `part` counts upwards and v downwards: for a whole texture, y = 0 gives v = 1 and y = 1 gives
  // v = 0.
  const auto corner = [&](float x, float y) {
    return Vertex{toPixels * Vec2{box.x + x * box.width, box.y + y * box.height},
                  color,
                  {part.x + x * part.width, 1 - part.y - y * part.height}};
  };
  add(handle, blend, {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

Renderer::TextureId Canvas::load(Texture& texture, const Transform& toPixels) const {
  const float squaredScale = toPixels.a * toPixels.a + toPixels.b * toPixels.b;
  const bool sharp = density_ > kSharpAbove || squaredScale > kSharpAbove * kSharpAbove;
  return texture.uploaded(sharp ? 2 : 1);
}

void Canvas::quad(Texture* texture, const std::array<Vertex, 4>& corners) {
  add(texture ? texture->uploaded(1) : nullptr, Blend::Normal, corners);
}

Rect Canvas::narrowClip(const Rect& pixels) {
  const Rect earlier = clip_;
  restoreClip(earlier.intersection(pixels));
  return earlier;
}

void Canvas::restoreClip(const Rect& earlier) {
  flush();
  clip_ = earlier;
  renderer_->setClip(clip_);
}

void Canvas::add(Renderer::TextureId texture, Blend blend, const std::array<Vertex, 4>& corners) {
  // `flush` draws with the stored texture and blend, so it must run before they are replaced.
  if (texture != texture_ || blend != blend_) flush();
  texture_ = texture;
  blend_ = blend;
  const int first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // Two triangles share the diagonal from corner 0 to 2; a batch's second quad has `first` = 4 and
  // adds 4, 5, 6, 4, 6, 7.
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void Canvas::flush() {
  if (!vertices_.empty() && clip_.width >= 1 && clip_.height >= 1) {
    renderer_->draw(texture_, blend_, vertices_, indices_);
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine

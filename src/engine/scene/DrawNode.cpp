/*
 * Stores dots and strokes as quads in the node's own space and converts them to pixels at each
 * draw, so they follow the node as it moves. They pile up until `clear`.
 */
#include "engine/scene/DrawNode.h"

#include "engine/scene/Canvas.h"

namespace engine {

void DrawNode::addDot(Vec2 centre, float radius, Color color) {
  constexpr int kCorners = 32;
  const auto rim = [&](int corner) {
    const float angle = toRadians(360.f * static_cast<float>(corner) / kCorners);
    return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
  };
  // Each quad spans the centre and two of the 32 slices, which makes 16 quads; the last uses
  // `rim(32)`, at 360 degrees, to close the circle.
  for (int i = 0; i < kCorners; i += 2) quads_.push_back({{centre, rim(i), rim(i + 1), rim(i + 2)}, color});
}

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
  addDot(from, radius, color);
  // A stroke without length is just its dot, and would divide by zero below.
  if (from == to) return;
  addDot(to, radius, color);
  const Vec2 along = (to - from) * (radius / (to - from).length());
  const Vec2 side{-along.y, along.x};
  quads_.push_back({{from + side, to + side, to - side, from - side}, color});
}

void DrawNode::draw(Canvas& canvas, const Transform& toPixels, Color color) {
  for (const Quad& quad : quads_) {
    Color faded = quad.color;
    faded.a = static_cast<std::uint8_t>(faded.a * color.a / 255);
    std::array<Vertex, 4> corners;
    std::ranges::transform(quad.corners, corners.begin(), [&](Vec2 p) { return Vertex{toPixels * p, faded, {}}; });
    canvas.quad(nullptr, corners);
  }
}

}  // namespace engine

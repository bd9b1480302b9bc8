/*
 * Leaves a fading ribbon along the path of the node. A per-frame action started in init() ages the
 * recorded points, drops the expired ones and adds the node's position once it has moved far
 * enough. draw() joins neighbouring points with quads, working in the parent's space so that the
 * old points stay put while the node moves on.
 */
#include "engine/fx/MotionStreak.h"

#include "engine/Assets.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Canvas.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float width, const std::string& picture)
    : fadeSeconds_(fadeSeconds), minSegment_(minSegment), width_(width), texture_(assets().texture(picture)) {}

void MotionStreak::init() {
  const auto update = [this](float seconds) {
    for (Point& point : trail_) point.age += seconds;
    std::erase_if(trail_, [this](const Point& point) { return point.age >= fadeSeconds_; });
    // Strictly farther, so with a minSegment_ of 0 or more neighbours never coincide and draw()
    // can divide by their distance.
    if (trail_.empty() || (trail_.back().position - position()).length() > minSegment_) trail_.push_back({position()});
    return true;
  };
  run(everyFrame(update), kInnateTag);
}

void MotionStreak::draw(Canvas& canvas, const Transform& toPixels, Color color) {
  const Transform parentToPixels = toPixels * toParent().inverse();
  std::array<Vertex, 4> corners;
  for (std::size_t i = 0; trail_.size() > 1 && i < trail_.size(); ++i) {
    const Vec2 along = i == 0 ? trail_[1].position - trail_[0].position : trail_[i].position - trail_[i - 1].position;
    const Vec2 side = Vec2{-along.y, along.x} * (width_ / 2 / along.length());
    Color faded = color;
    faded.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * (1 - trail_[i].age / fadeSeconds_));
    // The last two corners, swapped, open the next quad, so segments share an edge without gaps.
    corners = {corners[3], corners[2], Vertex{parentToPixels * (trail_[i].position + side), faded, {0, 0.5f}},
               Vertex{parentToPixels * (trail_[i].position - side), faded, {1, 0.5f}}};
    if (i > 0) canvas.quad(texture_.get(), corners);
  }
}

}  // namespace engine

// A node that shows plain coloured dots and strokes.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  void addDot(Vec2 centre, float radius, Color color);
  /// A stroke with round ends.
  void addSegment(Vec2 from, Vec2 to, float radius, Color color);
  void clear() { quads_.clear(); }

 private:
  struct Quad {
    std::array<Vec2, 4> corners;
    Color color;
  };

  void draw(Canvas& canvas, const Transform& toPixels, Color color) override;

  std::vector<Quad> quads_;
};

}  // namespace engine

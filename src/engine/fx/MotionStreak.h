// A ribbon that trails behind its own position and fades.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

class MotionStreak : public Node {
 public:
  MotionStreak(float fadeSeconds, float minSegment, float width, const std::string& picture);

 private:
  struct Point {
    Vec2 position;  ///< In the parent's space.
    float age = 0;
  };

  void init() override;
  void draw(Canvas& canvas, const Transform& toPixels, Color color) override;

  float fadeSeconds_;
  float minSegment_;
  float width_;
  std::shared_ptr<Texture> texture_;
  std::vector<Point> trail_;
};

}  // namespace engine

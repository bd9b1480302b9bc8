// A picture that is shown from its left edge up to a percentage.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class LoadingBar : public Sprite {
 public:
  using Sprite::Sprite;

  float percent() const { return percent_; }
  /// Kept within 0 to 100.
  void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }
  void setFraction(int part, int whole) { setPercent(static_cast<float>(part) / static_cast<float>(whole) * 100); }

 private:
  void draw(Canvas& canvas, const Transform& toPixels, Color color) override;

  float percent_ = 100;
};

}  // namespace engine

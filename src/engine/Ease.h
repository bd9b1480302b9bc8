// Easing curves, shared by actions and timelines.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t { Linear, Smooth, In, Out, BackIn, BackOut, Bounce, Step };

/// Maps progress 0..1 through the curve. The ends are exact.
constexpr float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float kOvershoot = 1.70158f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::BackIn:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::BackOut:
      return 1 - eased(Ease::BackIn, 1 - t);
    case Ease::Bounce:  // A fall over the first 60 %, then one small hop.
      return t < 0.6f ? t * t / 0.36f : 1 - 3 * (t - 0.6f) * (1 - t);
    case Ease::Step:
      return 0;
  }
  return t;
}

}  // namespace engine

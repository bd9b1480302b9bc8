// The wall clock, and the time between frames.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since 1970.
  virtual std::int64_t now() const = 0;
  /// Starts the next frame and returns how many seconds it stands for.
  virtual double nextFrame(double interval) = 0;
};

}  // namespace engine

// The clock port on the real time.
#pragma once

#include <chrono>

#include "engine/ports/Clock.h"

namespace platform {

class SystemClock : public engine::Clock {
 public:
  static constexpr double kLongestFrame = 0.1;

  std::int64_t now() const override { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

  /// A slow machine gets longer frames rather than a slower game; after a stall the game does not leap ahead.
  double nextFrame(double interval) override {
    const auto time = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(time - lastFrame_).count();
    lastFrame_ = time;
    return seconds > 1 ? interval : std::min(seconds, kLongestFrame);
  }

 private:
  std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace platform

/*
 * Reads the time from the clock port, so whatever clock is installed there decides it.
 */
#include "framework/Game.h"

#include "engine/Ports.h"
#include "engine/ports/Clock.h"

namespace game {

std::int64_t wallClock() {
  return ports().clock->now();
}

}  // namespace game

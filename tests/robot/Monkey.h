// Random taps, drags, second fingers and Back presses, aimed mostly at what is on screen.
#pragma once

#include <string>
#include <vector>

namespace robot {

struct MonkeyOptions {
  bool pressesBack = true;
  /// No touch begins on a node of one of these names, such as a button that leaves the scene.
  std::vector<std::string> avoids;
};

/// How many seeds a test should try: a few, or as many as ZESTMOOR_SEEDS says.
int monkeySeeds();
/// The same seed plays the same way. It never quits the game, and ends with all fingers up and the exit dialog closed.
void playMonkey(unsigned seed, double seconds, const MonkeyOptions& options = {});

}  // namespace robot

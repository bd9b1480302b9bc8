// Start-up: restores the saved game and builds the one scene with its root layers.
#pragma once

namespace game {

class GameMain {
 public:
  void onRun();
};

}  // namespace game

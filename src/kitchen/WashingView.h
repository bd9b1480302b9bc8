// The base of the stages at the sink: the tap is opened, something is rubbed clean under it, and the tap is closed.
#pragma once

#include "kitchen/StageView.h"

namespace game {

class WashingView : public StageView {
 protected:
  /// Loads the stage's layout, with the tap closed.
  void loadSink(const std::string& file);
  void askToOpenTap(GAME_STEP next);
  /// Brings out the stream, the bar and the water that `gathers`.
  void runWater(const Nodes& gathers);
  void askToCloseTap(GAME_STEP next);
  /// Stops the water and ends the stage.
  void finishWashing();

 private:
  void askToTurnHandle(const char* handle, GAME_STEP next);
};

}  // namespace game

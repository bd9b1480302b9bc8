// The base of stages that fry in the wok or pan "chaoguo": what they all do with oil, the flame and the food.
#pragma once

#include "kitchen/StageView.h"

namespace game {

class PanStageView : public StageView {
 protected:
  static constexpr float kSecondsPerSide = 3;

  /// Loads the layout with the pan empty, the stove cold and the heat panel away.
  void loadColdStove(const std::string& file);
  /// The bottle is "cailiao/you".
  void askForOil(GAME_STEP next);
  void pourOil(const std::string& clip, GAME_STEP next);
  /// Tips what a plate held into the pan, where it is `food`, and gives the plate back.
  void tipIn(const std::string& clip, float seconds, const Nodes& plate, const Nodes& food, GAME_STEP next);
  /// The flame, the steam and the sizzle.
  void startSizzling();
  void stopSizzling();
  /// The thermometer rises by itself while a side fries.
  void timeOneSide(float seconds = kSecondsPerSide);
  /// The same, with the thermometer brought out and put away, and a looped clip in place of the pan.
  void fryOneSide(const std::string& clip, GAME_STEP next);
  /// Stirs the raw "yangcong" into the fried "yangcong_shu".
  void askToFryOnion(const Nodes& spatula, const std::string& clip, const std::string& halfClip, GAME_STEP next);
  /// Lays a picture of food on the dragged spatula, in the copy's own coordinates.
  Node& loadSpatula(const std::string& file, Vec2 at, float scale);

  bool isClipPlaying() const { return layout().child("clip") != nullptr; }
  /// Ends what `playClip` is playing, leaving what it covers hidden.
  void cutClipsShort();
};

}  // namespace game

// The three stages of the potato salad.
#pragma once

#include "kitchen/StageView.h"
#include "recipes/potato_salad/TuDouShaLaView.h"

namespace game {

/// Slices two potatoes and a cucumber, and dices a carrot.
class TuDouShaLa1View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void askForPotato(GAME_STEP next);
  void askToCutAlong(Cut cut);
  void askToPlateSlices(const std::string& vegetable, int handOnSlice, const char* plate, GAME_STEP next);
  void askToTurnCarrot(GAME_STEP next);
  void turnCarrot(const char* before, const char* after, GAME_STEP next);
  /// The peeled vegetables come back from their mini-games.
  void addTuDou();
  void addHuLuoBo();
  void slicePotato(int tag);
  void sliceCucumber(int tag);
  /// Swaps the segments of `whole` that have one of the tags for the slices that do; answers how many segments remain.
  int sliceOff(const Node& whole, int firstTag, int lastTag);
};

/// Boils the potato with an egg, lifts both out, and boils the carrot.
class TuDouShaLa2View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void heatWater();
  void startBoiling();
  void stopBoiling();
  void askForIngredient(const std::string& food, GAME_STEP next);
  void dropIntoPot(const std::string& food, float seconds, GAME_STEP next);
  /// Puts out the food's plate and runs the timer.
  void boil(const std::string& food, float seconds, GAME_STEP next);
  void askToLiftOut(const std::string& food, Vec2 inStrainer, const char* landingSound, GAME_STEP next);
};

/// Mashes, seasons and mixes everything in a bowl, and serves it with three spoonfuls.
class TuDouShaLa3View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void askToTipIn(const std::string& food, GAME_STEP next);
  void mashPotato();
  void tipIn(const std::string& food, GAME_STEP next);
  void askForSauce(const char* bottle, const char* picture, GAME_STEP next);
  void squeeze(const std::string& sauce, const char* clip, GAME_STEP next);
  void askForEgg();
  void layTable();
  void askToServe();
  void playSpoonClip(const char* file, int spoonCount, const char* covers);
};

}  // namespace game

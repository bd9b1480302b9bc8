// The stages of curry chicken.
#pragma once

#include "kitchen/StageView.h"
#include "recipes/curry_chicken/GaLiJiRouView.h"

namespace game {

/// Peels and cuts the potato, the onion, the carrot and the chicken.
class GaLiJiRou1View : public StageView {
  void onRun() override;
  void decodeStep() override;
  /// Has what was cut carried to its plate, where `heap` appears. The hint starts from `piece`.
  void askToPlate(Bring bring, const char* piece, const char* heap);
  void askForChicken();

  /// Put the peeled vegetable on the board.
  void addTuDou();
  void addHuLuoBo();
  /// The lines of the potato, its slices, the carrot and the chicken, and what each cut does.
  void addTuDouJinDu();
  void addTuDouPianJinDu();
  void addHuLuoBoJinDu();
  void addJiRouJinDu();
};

/// Blanches the chicken and skims it onto a plate. Too much heat only holds the cooking up.
class GaLiJiRou2View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void blanch();
  void askToSkim();
};

/// Fries, seasons, simmers and serves. With too much heat the curry boils over.
class GaLiJiRou3View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void askToTipIn(const char* bowl, const Nodes& contents, GAME_STEP next);
  void askToPour(const char* item, const char* picture, Vec2 tip, GAME_STEP next);
  /// Plays the clip of an item going into the wok. The item, the clip and what it becomes there share one name.
  void addToWok(int tray, const std::string& name, Clip clip);
  void askForCurryBlock();
  void simmer();
  /// The failure.
  void addShiBai();
  void thicken();
  void askToServe();
  void takeLadleful();
  void servePortion();

  int scoopCount = 0;
};

}  // namespace game

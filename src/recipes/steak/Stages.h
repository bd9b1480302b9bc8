// The stages of the steak.
#pragma once

#include "kitchen/PanStageView.h"
#include "recipes/steak/NiuPaiView.h"

namespace game {

/// Pounds the beef, slices the carrot and the onion, and breaks up the broccoli.
class NiuPai1View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void askToPound();
  void pound(Vec2 tip);
  void sliceCarrot(int line);
  void askForFlorets();
  void breakFloret(Vec2 finger);
};

/// Boils the vegetables in the pot, then makes the onion sauce in the wok.
class NiuPai2View : public PanStageView {
  void onRun() override;
  void decodeStep() override;
  void addVegetable(const std::string& name, GAME_STEP next);
  void boil();
  void askToLadleOut();
  void swapPotForWok();
  void season();
  void simmer();
};

/// Fries the steak on both sides, plates it and pours the sauce.
class NiuPai3View : public PanStageView {
  void onRun() override;
  void decodeStep() override;
  void askToPlateSteak();
  void carrySteak(Vec2 tip);
};

}  // namespace game

// The stages of pan-fried fish.
#pragma once

#include "kitchen/MiniGameView.h"
#include "kitchen/PanStageView.h"
#include "kitchen/WashingView.h"
#include "recipes/fried_fish/JianSanWenYuView.h"

namespace game {

/// Washes the fillet under the tap.
class JianSanWenYu1View : public WashingView {
  void onRun() override;
  void decodeStep() override;
  void rubFish();
};

/// Quarters the fillet, halves a lemon and has the garlic crushed.
class JianSanWenYu2View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void partLemon();
};

/// The mini-game of skinning a bulb of garlic, breaking it up, and crushing and peeling three cloves.
class JianSanWenYuSuanView : public MiniGameView {
  void onRun() override;
  void decodeStep() override;
  void askToRubOff(const char* pieces, const char* sound, GAME_STEP next);
  void bringClove();
  void crushClove();
  void takeCloveAway();

  int pieceCount_ = 0;
};

/// Fries the garlic and then the fish on both sides, seasons it and serves it.
class JianSanWenYu3View : public PanStageView {
  void onRun() override;
  void decodeStep() override;
  void fryFor(float seconds, GAME_STEP next);
  void askToTurnFish();
  void turnPieceAt(Vec2 tip);
  void serve();
};

}  // namespace game

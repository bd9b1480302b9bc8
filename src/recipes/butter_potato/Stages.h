// The stages of butter potato.
#pragma once

#include "kitchen/MiniGameView.h"
#include "recipes/butter_potato/HuangYouTuDouView.h"

namespace game {

/// Peels and quarters two potatoes, lines the tray with foil and fills it.
class HuangYouTuDou1View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void askForPotato(GAME_STEP next);
  /// Puts the next peeled potato on the board.
  void addTuDou();
  /// Parts the quarters along a line.
  void addTuDouQie(int tag);
  void bringTrayIn();
  void rollFoilOut();
  void tearFoilOff();
  void askToFillTray();
};

/// Bakes them: the oven must be switched off before the pointer reaches the red.
class HuangYouTuDou2View : public StageView {
 public:
  bool onTouchBegan(const Touch& touch) override;

 private:
  void onRun() override;
  void decodeStep() override;
  void swingDoor(bool open, GAME_STEP next);
  void bake();
  void openTimingWindow();
  void movePointer(float x, float seconds, NextStep next);
  void stopOven();
  void burn();
};

/// Dresses them with pepper, bacon and butter.
class HuangYouTuDou3View : public StageView {
  void onRun() override;
  void decodeStep() override;
};

/// The mini-game of cutting the bacon into strips.
class HuangYouTuDouPeiGenView : public MiniGameView {
  void onRun() override;
  void askForStrips();
};

}  // namespace game

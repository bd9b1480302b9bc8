// Peeling a potato or a carrot, a strip to a stroke.
#pragma once

#include "kitchen/MiniGameView.h"

namespace game {

class PeelingView : public MiniGameView {
 protected:
  struct Vegetable {
    const char* word;  ///< In the names of its layout, its clip and their animations.
    int strokes;
    float percentPerStroke;
    bool barRunsAhead;  ///< The bar moves as the strip comes off instead of after it.
    GAME_STEP takePeeler, stripOff, count;
  };

  explicit PeelingView(const Vegetable& vegetable) : vegetable_(vegetable) {}

 private:
  void onRun() override;
  void decodeStep() override;
  void askForStroke();
  void takeStripOff();
  void showProgress(int strokes);

  Vegetable vegetable_;
  int strokeCount_ = 0;
};

class TuDouPiView : public PeelingView {
 public:
  TuDouPiView() : PeelingView({"tudou", 3, 33.3f, false, GAME_STEP{370}, GAME_STEP{371}, GAME_STEP{372}}) {}
};

class HuLuoBoPiView : public PeelingView {
 public:
  HuLuoBoPiView() : PeelingView({"huluobo", 5, 20, true, GAME_STEP{373}, GAME_STEP{374}, GAME_STEP{375}}) {}
};

}  // namespace game

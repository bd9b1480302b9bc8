// The mini-games in which each fruit is made ready for the juicer.
#pragma once

#include "kitchen/MiniGameView.h"

namespace game {

/// What the four share: a board, a knife that shakes when it is not wanted, and fruit that comes from the left.
class FruitMiniGame : public MiniGameView {
 protected:
  /// `later` are the nodes that are hidden at first.
  void open(const std::string& file, const Nodes& later, GAME_STEP firstStep);
  void bringNextPiece(const Nodes& piece, NextStep next = {});
};

/// The apple is peeled, turned on its side and quartered.
class GuoZhiPingGuoView : public FruitMiniGame {
  void onRun() override;
  void decodeStep() override;
  void askToPeel();
};

/// The orange is halved and cut up, and three halves lose a slice.
class GuoZhiChongZiView : public FruitMiniGame {
  void onRun() override;
  void decodeStep() override;
  void partPieces(int line);
  void askForSlice();
  void takeSliceAway();

  int pieceCount_ = 0;
};

/// Three strawberries lose their tops and are halved. The knife may stay in the hand from one to the next.
class GuoZhiCaoMeiView : public FruitMiniGame {
 public:
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
  void decodeStep() override;
  void bringStrawberry();
  void askToHalve();

  int pieceCount_ = 0;
};

/// Six grapes are skinned, halved and seeded.
class GuoZhiPuTaoView : public FruitMiniGame {
  void onRun() override;
  void decodeStep() override;
  void bringGrape();
  void askToSkin();
  void askToHalve();

  int pieceCount_ = 0;
};

}  // namespace game

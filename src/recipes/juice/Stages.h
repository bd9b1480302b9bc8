// The stages of a juice.
#pragma once

#include "kitchen/WashingView.h"
#include "recipes/juice/Fruit.h"
#include "recipes/juice/GuoZhiView.h"

namespace game {

/// Washes the fruit in a basin under the tap.
class GuoZhi1View : public WashingView {
  void onRun() override;
  void decodeStep() override;
  void askToFillBasin();
  void askToWash();

  const Fruit fruit_ = Fruit::chosen();
  int washCount_ = 0;
};

/// Takes it to the board for its own mini-game, and the pieces to a plate.
class GuoZhi2View : public StageView {
  void onRun() override;
  void decodeStep() override;

  const Fruit fruit_ = Fruit::chosen();
};

/// Tips the pieces into the juicer and turns its wheel.
class GuoZhi3View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void closeLid();
  void spin();

  const Fruit fruit_ = Fruit::chosen();
  int spinCount_ = 0;
};

}  // namespace game

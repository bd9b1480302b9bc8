// The stages of the burger.
#pragma once

#include "kitchen/MiniGameView.h"
#include "kitchen/PanStageView.h"
#include "recipes/burger/HanBaoView.h"

namespace game {

/// Softens the onion in the wok.
class HanBao1View : public PanStageView {
  void onRun() override;
  void decodeStep() override;
};

/// Minces the pork, mixes it and shapes two patties.
class HanBao2View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void addIngredient();
  void askForSpatula(GAME_STEP next);
  /// Stirs `parts` into the mixture of that name.
  void mix(const Nodes& parts, const std::string& mixture, GAME_STEP next);
  void crackEgg();
  /// The mixture in the bowl shrinks from the scale `before` to `after`.
  void askForHandful(float before, float after);
  void shapePatty();
};

/// The mini-game of turning the meat grinder's crank.
class HanBaoJiaoRouView : public MiniGameView {
  void onRun() override;
  void grind();
};

/// Fries the patties on both sides and builds the burger. Tags 1 and 2 tell the patties apart.
class HanBao3View : public PanStageView {
  void onRun() override;
  void decodeStep() override;
  void askToFlip();
  void flipPatty(Vec2 tip);
  void askToStack();
  void liftPatty(Vec2 tip);
  void layPatty(Vec2 tip);
  /// The first patty of that name to be seen in the pan, if the spatula is there and free to work.
  Node* pattyUnder(Vec2 tip, std::string_view name) const;
  /// Plays a clip in place of the spatula and of `covers`; then, if that drag is still on, points at `nextTarget`.
  void playSpatulaClip(const std::string& name, int tag, float seconds, const char* covers, const char* nextTarget);
  void bringSauceIn();
};

}  // namespace game

// The stages of fried shrimp.
#pragma once

#include "kitchen/minigames/JiaoBanView.h"
#include "recipes/fried_shrimp/ZhaXiaView.h"

namespace game {

/// Shells four shrimps and shreds the lettuce.
class ZhaXia1View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void askForShrimp(GAME_STEP next);
  void layShelledShrimp();
  void askToPlateShrimps();
  /// The lettuce's lines, and what each cut does.
  void addShengCaiJinDu();
};

/// The mini-game of rubbing a shrimp's shell off.
class ZhaXiaXiaView : public MiniGameView {
  void onRun() override;
};

/// Beats two eggs, and takes each shrimp through egg, flour and crumbs.
class ZhaXia2View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void askToDrag(const char* item, const char* target, GAME_STEP next);
  /// The first egg is 1.
  void crackEgg(int egg, GAME_STEP next);
  void setTheTable();
  void coat(const std::string& dish, const char* clip, const char* sound, GAME_STEP next);
  void askToPlateShrimp();

  int doneCount = 0;  ///< Shrimps sent on their way.
};

/// The mini-game of beating the eggs.
class ZhaXiaJiaoBanView : public JiaoBanView {
  void onRun() override;
  void addJinDu() override;
};

/// Heats the oil, fries the shrimps and serves them with tongs.
class ZhaXia3View : public StageView {
  void onRun() override;
  void decodeStep() override;
  void askForShrimps();
  void fry();
  void askToServe();
  void moveTongs(Vec2 tip);
  bool areTongsFull() const { return ui("jiazi/xia").isVisible(); }
  /// Shows the dragged tongs closed on a shrimp or open, and points at where they go next.
  void setTongsFull(bool full);
};

}  // namespace game

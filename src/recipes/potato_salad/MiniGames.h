// The mini-games of the potato salad's third stage.
#pragma once

#include "kitchen/minigames/JiaoBanView.h"

namespace game {

/// Mashing the boiled potato.
class TuDouShaLaTuDouNiView : public MiniGameView {
  void onRun() override;
  void askToMash();
  void mash(Vec2 tip);
  bool isMashed() const { return ui("kuang/tudou4").opacity() == 255; }
};

/// Mixing the salad.
class TuDouShaLaJiaoBanView : public JiaoBanView {
  void onRun() override;
  void addJinDu() override;
};

/// Shelling the boiled egg and chopping it both ways.
class TuDouShaLaJiDanView : public MiniGameView {
  void onRun() override;
  void decodeStep() override;
  void askToShell();
  void askToChop();
  void partEgg(int tag);
};

}  // namespace game

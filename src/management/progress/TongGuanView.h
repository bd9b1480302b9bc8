// The popup for reaching the top level, which clears the game.
#pragma once

#include "management/progress/LevelCelebration.h"

namespace game {

class TongGuanView : public LevelCelebration<BaseView> {
  void onRun() override;
  void addInfo();
};

}  // namespace game

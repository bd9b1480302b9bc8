// The level-up popup, which shows what the new level opens.
#pragma once

#include "framework/SUIView.h"
#include "management/progress/LevelCelebration.h"

namespace game {

class ShengJiView : public LevelCelebration<SUIView> {
  void onRun() override;
  void addInfo();
};

}  // namespace game

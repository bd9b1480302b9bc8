// What the level-up popup and the game-cleared popup have in common: applause, confetti, and the way back to work.
#pragma once

#include "app/ScreenManager.h"
#include "framework/BaseView.h"
#include "management/progress/DengJiManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"

namespace game {

/// `Base` decides where the popup stands on the touch ladder.
template <class Base>
class LevelCelebration : public Base {
 protected:
  /// Once a layout with the button "queding" is loaded.
  void celebrate() {
    Sprite& button = this->template ui<Sprite>("queding");
    useEnglishArt(button, "ying/jixi.png");
    this->addButton(button, [] {
      DengJiManager::getInstance()->setIsShengJi(false);
      changeScene(SCENE_CANTING);
    });
    particles().addCelebration();
  }

 private:
  /// A scene switch that was already under way takes the popup with it, and the HUD must not stay locked.
  void onExit() override { DengJiManager::getInstance()->setIsShengJi(false); }
};

}  // namespace game

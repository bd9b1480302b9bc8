/*
 * Starts the game and brackets each stay in the background with a time stamp and a flag.
 */
#include "app/ZestmoorApp.h"

#include "ads/SDKManager.h"
#include "app/GameMain.h"
#include "app/ScreenManager.h"
#include "state/DataManager.h"

namespace game {

bool ZestmoorApp::onLaunch() {
  director().setFrameInterval(1.0 / 60);
  // The layers must be in place first, since changeScene works on them.
  GameMain().onRun();
  ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
  return true;
}

void ZestmoorApp::onEnterBackground() {
  DataManager::getInstance()->setGuaQiShiJian(wallClock());
  DataManager::getInstance()->setIsGuaQi(1);
  director().setAnimating(false);
}

void ZestmoorApp::onEnterForeground() {
  constexpr int kLongAbsenceSeconds = 120;
  DataManager& record = *DataManager::getInstance();
  if (record.getIsGuaQi() != 0) {
    record.setIsGuaQi(0);
    // Away from 1000 to 1120 counts as long, to 1119 does not. The logo scene is left out because
    // it waits for an app-open ad of its own.
    if (wallClock() - record.getGuaQiShiJian() >= kLongAbsenceSeconds && currentScene() != SCENE_LOGO) {
      SDKManager::getInstance()->showOpenBack();
    }
  }
  director().setAnimating(true);
}

}  // namespace game

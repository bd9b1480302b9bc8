/*
 * Builds the views from their images and layout; showing them and handing out rewards is left to
 * RewardVideoManager.
 */
#include "ads/RewardVideoViews.h"

#include "app/ScreenManager.h"

namespace game {

void RewardVideoLoadingView::onRun() {
  setModal(true);
  addGrayLayer();
  Sprite* spinner = addChild(create<Sprite>("rewardvideo/video_loading.png"));
  spinner->setPosition(director().windowSize().centre());
  spinner->setScale(ScreenManager::getScreenBigScale({680, 1024}));
  spinner->run(spin(2));
}

void RewardVideoFailView::onRun() {
  loadPopup("rewardvideo/videofail.csb");
  addButton(
      "ok", [this] { removeFromParent(); }, kQuietButton);
}

void RewardVideoLockView::addLockPng() {
  addChild(create<Sprite>("lock_ad.png"))->setScale(1.5f);
  // The reward removes the badge by this name, so a badge named otherwise would stay on an
  // unlocked node.
  setName(kName);
}

}  // namespace game

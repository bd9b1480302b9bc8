/*
 * Fades a window-filling picture in within 0.5 s, just before ScreenManager clears the old scene
 * at 0.6 s.
 */
#include "app/LoadingView.h"

#include "app/ScreenManager.h"

namespace game {

void LoadingView::init() {
  listenForTouches();
  picture_ = addChild(create<TiledSprite>("loader/loading.png"));
  picture_->setPosition(director().windowSize().centre());
  picture_->setScale(ScreenManager::getScreenBigScale());
  picture_->setOpacity(0);
  picture_->run(fadeTo(0.5f, 255));
}

void LoadingView::onClear() {
  // One constant times both fade and removal, so they end together.
  constexpr float kSeconds = 1.5f;
  picture_->fadeOutTiles(kSeconds, 8);
  run(sequence({delay(kSeconds), removeSelf()}));
}

}  // namespace game

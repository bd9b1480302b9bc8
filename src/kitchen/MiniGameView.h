// The base of the mini-games that a stage opens over itself. It takes every touch, and does not know who opened it.
#pragma once

#include "kitchen/StageView.h"

namespace game {

class MiniGameView : public StageView {
 public:
  bool onTouchBegan(const Touch& touch) override {
    StageView::onTouchBegan(touch);
    return true;
  }
  void setEnding(Callback onFinish, Callback onClosed) {
    onFinish_ = std::move(onFinish);
    onClosed_ = std::move(onClosed);
  }

 protected:
  /// Seconds before the first step, while the popup grows.
  static constexpr float kAfterOpening = 0.5f;

  /// Closes the mini-game and lets its stage go on, once.
  void finish() {
    if (isClosing()) return;
    if (onFinish_) onFinish_();
    close(onClosed_);
  }

 private:
  Callback onFinish_;
  Callback onClosed_;
};

}  // namespace game

// The popup bases, which get touches before whatever lies under them, and the counter that orders them.
#pragma once

#include "framework/BaseView.h"

namespace game {

/// The touch ladder, first to last; the views of the scene graph follow. Each popup subtracts its number.
constexpr int kAdPopupPriority = -1003;
constexpr int kScreenshotPriority = -1001;
constexpr int kDragGuardPriority = -1000;
constexpr int kPopupPriority = -3;
constexpr int kListPriority = -1;

/// Counts the popups opened since the last scene switch, so that a later one comes before an earlier one.
class SUIManager : public Singleton<SUIManager> {
 public:
  int getSUIView_index() const { return index_; }
  void setSUIView_index(int index) { index_ = index; }
  int takePriority(int base) { return base - index_++; }

 private:
  int index_ = 0;
};

/// A popup of the game.
class SUIView : public BaseView {
 protected:
  void onEnter() override { listenForTouches(SUIManager::getInstance()->takePriority(kPopupPriority)); }
};

/// A popup of the promotion and advertising views. It comes before every game popup, also while it closes.
class SUIADView : public BaseView {
 protected:
  void onEnter() override { listenForTouches(SUIManager::getInstance()->takePriority(kAdPopupPriority)); }
  void onClosing() override {}
};

}  // namespace game

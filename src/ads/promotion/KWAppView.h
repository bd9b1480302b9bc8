// The app wall: every promoted app, in rows of six that scroll.
#pragma once

#include "ads/promotion/KWAppBaseView.h"

namespace game {

class KWAppView : public KWAppBaseView {
 public:
  KWAppView() : KWAppBaseView(Banner::BackIfWanted) {}

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
  void addScroll();
  /// Adds the rows as soon as there is a list.
  void decodeApp();
  void addIcon();

  ScrollView* scroll_ = nullptr;
};

}  // namespace game

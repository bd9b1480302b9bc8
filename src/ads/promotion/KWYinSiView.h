// The privacy policy as a page that scrolls.
#pragma once

#include "ads/promotion/PromotionView.h"

namespace game {

class KWYinSiView : public PromotionView {
 public:
  KWYinSiView() : PromotionView(Banner::AlwaysBack) {}

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onRun() override;
  /// Shows the text, or a spinner until it is there.
  void addYinSi();

  ScrollView* scroll_ = nullptr;
  bool scrolling_ = false;
};

}  // namespace game

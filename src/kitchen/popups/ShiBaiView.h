// The fail popup: skip the spoilt part for gold or for a video, or start the dish again.
#pragma once

#include "ads/RewardVideoManager.h"
#include "kitchen/StepView.h"

namespace game {

class ShiBaiView : public BaseView, public VideoRewarded {
 public:
  /// Opens the popup on `host`; a skip changes the host to `skipTo`.
  static void open(StepView& host, int price, GAME_STEP skipTo);

  explicit ShiBaiView(GAME_STEP skipTo) : skipTo_(skipTo) {}
  /// Sets the price of the skip.
  void addXinXi(int price);
  /// The skip.
  void addTiaoGuo();
  void addShiPin() override { addTiaoGuo(); }

 private:
  void onRun() override;
  void offerPurchase();

  GAME_STEP skipTo_;
  int price_ = 0;
};

}  // namespace game

// The result popup. Building it books the dish; a video doubles the portions.
#pragma once

#include "ads/RewardVideoManager.h"
#include "framework/SUIView.h"

namespace game {

class ZhiZuoJiaBeiView : public SUIView, public VideoRewarded {
 public:
  void addShiPin() override;

 private:
  void onRun() override;
  /// Shows the dish.
  void addXinXi();
};

}  // namespace game

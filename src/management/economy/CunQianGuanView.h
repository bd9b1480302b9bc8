// The piggy bank's popup: its savings go to the wallet for a video.
#pragma once

#include "ads/RewardVideoManager.h"
#include "framework/SUIView.h"

namespace game {

class CunQianGuanView : public SUIView, public VideoRewarded {
 public:
  void addShiPin() override;

 private:
  void onRun() override;
};

}  // namespace game

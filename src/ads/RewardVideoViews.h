// The three small views of the video gate.
#pragma once

#include "framework/SUIView.h"

namespace game {

/// The spinner that covers the game while a video starts.
class RewardVideoLoadingView : public SUIView {
  void onRun() override;
};

/// Says that no video is ready.
class RewardVideoFailView : public SUIView {
  void onRun() override;
};

/// The badge on something that a video unlocks.
class RewardVideoLockView : public BaseView {
 public:
  static constexpr const char* kName = "lock_rewardvideo";

  void addLockPng();
};

}  // namespace game

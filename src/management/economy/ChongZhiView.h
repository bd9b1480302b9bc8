// The supplies popup: ingredients and gold, as a small gift for a video and as three packs.
#pragma once

#include "ads/RewardVideoManager.h"
#include "framework/SUIView.h"

namespace game {

class ChongZhiView : public SUIView, public VideoRewarded {
 public:
  void addShiPin() override;
  /// The farm's pack, the ranch's, and the one with everything.
  void addNeiGou1();
  void addNeiGou2();
  void addNeiGou3();

 private:
  struct Pack;

  void onRun() override;
  void grant(const Pack& pack);
};

}  // namespace game

// The warehouse's two popups.
#pragma once

#include "ads/RewardVideoManager.h"
#include "app/ScreenManager.h"
#include "framework/SUIView.h"

namespace game {

/// Offers the way to where an ingredient can be had.
class CangKuQianWangView : public SUIView {
 public:
  /// "cangku", "nongchang" or "muchang".
  void addMuBiao(const std::string& place);

 private:
  void onRun() override;
  void addXinShou();
  void go();
};

/// Offers a well-known dish at once for a video, instead of cooking it again.
class CangKuKuaiSuView : public SUIView, public VideoRewarded {
 public:
  void addShiPin() override;

 private:
  void onRun() override;
  void addXinXi();
  void leaveFor(CURRENTSCENE scene);
};

}  // namespace game

// The popups that show the makers' own ad.
#pragma once

#include "ads/promotion/PromotionView.h"
#include "engine/widgets/VideoPlayer.h"

namespace game {

/// An ad that opens its store page when tapped, and loads the next one when closed.
class HouseAdView : public PromotionView {
 public:
  HouseAdView() : PromotionView(Banner::AlwaysBack) {}

 protected:
  void addAdButtons(Node& close, Node& frame);
};

/// The picture ad.
class KWADView : public HouseAdView {
 public:
  void addComeAction() override;
  void addExitAction() override;

 private:
  void onRun() override;
};

/// The video ad: the video, and after it the picture.
class KWADVideoView : public HouseAdView {
 public:
  void addComeAction() override;
  void addExitAction() override;

 private:
  void onRun() override;
  void addVideoCallback(VideoPlayer& sender, VideoPlayer::Event event);
};

}  // namespace game

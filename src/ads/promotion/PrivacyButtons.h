// The buttons that have the host show the privacy policy.
#pragma once

#include "ads/promotion/PromotionView.h"
#include "framework/LanguageButton.h"

namespace game {

class PrivacyButton : public LanguageButton {
 protected:
  void load(const std::string& file, ALIGNTYPE align);

 private:
  void onTap() override;
};

/// At the bottom of the screen, by its middle.
class YinSiZhengCeShuPingView : public PrivacyButton {
  void onRun() override { load("yinsizhengce/yinsizhengce_shuping.csb", ALIGN_BOTTOM_CENTER); }
};

/// In the bottom right corner.
class YinSiZhengCeHengPingView : public PrivacyButton {
  void onRun() override { load("yinsizhengce/yinsizhengce_hengping.csb", ALIGN_RIGHT_BOTTOM); }
};

}  // namespace game

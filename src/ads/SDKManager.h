// The game's one door to the host app's ad views, and the state of the banner.
#pragma once

#include <optional>

#include "framework/Game.h"

namespace game {

/// The logo scene, which waits for the host's app-open ad.
class OpenAdListener {
 public:
  virtual ~OpenAdListener() = default;
  virtual void addOpenSuccess() = 0;
  virtual void addOpenFail() = 0;
  /// The ad was closed.
  virtual void addLogo() = 0;
};

/// A method that the host lacks is skipped; asked for a string, it gives "".
class SDKManager : public Singleton<SDKManager> {
 public:
  static constexpr const char* kHostClass = "com/zestmoor/ad/ADView";
  static constexpr const char* kBannerName = "banner_bg";

  /// Static methods of the host's class ADView that take no argument.
  static void tellHost(const char* method);
  static std::optional<std::string> askHost(const char* method);

  void showBanner();
  void hideBanner();
  /// Shows the strip behind the banner once the game wants a banner and the host has one.
  void changeBanner();
  /// The host's banner with a margin.
  int getBannerHeight();
  int getBannerWidth();
  bool getBannerVisible() const { return bannerVisible_; }
  void setBannerVisible(bool visible) { bannerVisible_ = visible; }
  bool getBannerSuccess() const { return bannerSuccess_; }
  void setBannerSuccess(bool loaded) { bannerSuccess_ = loaded; }

  void showCBInterstial() { tellHost("showChartBoostInterstitial"); }
  void showAmobInterstial() { tellHost("showAdmobInterstitial"); }
  void showOpen() { tellHost("showOpen"); }
  void showOpenBack() { tellHost("showOpenBack"); }
  void showExit() { tellHost("showExit"); }
  /// The host's "more" page, its rating page and its privacy policy.
  void showCommon() { tellHost("showCommon"); }
  void onCommon() { tellHost("onCommon"); }
  void onYinSiZhengCe() { tellHost("onYinSiZhengCe"); }
  /// Opens another app's store page.
  void onOpenOther(const std::string& target);
  std::string getLanguage() { return askHost("getLanguage").value_or(""); }
  std::string getCountry() { return askHost("getCountry").value_or(""); }

  /// Asks the host to load a video.
  void addRewardVideo() { tellHost("addRewardVideo"); }
  void showRewardVideo();
  bool isRewardVideoLoader() const;

  // The host's reports.
  void onRewardVideoClose(bool completed);
  void onRewardVideoSuccess();
  void onBannerSuccess();
  void onOpenSuccess();
  void onOpenFail();
  void onOpenEnd();

 private:
  bool bannerVisible_ = false;
  bool bannerSuccess_ = false;
};

}  // namespace game

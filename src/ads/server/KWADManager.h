// The makers' own ad: loads it, shows it and reports on it. It also knows who is asking, for all other requests.
#pragma once

#include "ads/server/AdServer.h"

namespace game {

struct KWAD_TYPE {
  int advert_id = 0;
  std::string advert_code;
  std::string advert_name;
  std::string advert_bag;  ///< The store link.
  std::string image_url;
  std::string video_url;  ///< Empty for a picture ad.
  std::string ios_id;
  std::shared_ptr<Texture> image;  ///< Null until it is downloaded.
};

class KWADManager : public Singleton<KWADManager> {
 public:
  static constexpr const char* appCode = "Q7318260";
  static constexpr const char* ownPackage = "com.zestmoor.Zestmoor";
  /// The picture ad's window, in units, to which the picture is stretched: the largest that any view shows it.
  static constexpr Size kLargestPicture{800, 450};

  /// The country tag, such as "de-AT" or "other".
  const std::string& getCountry();
  /// The install id, which is made and saved when it is first needed.
  const std::string& getMac_Ip();
  void setMac_Ip(std::string id) { macIp_ = std::move(id); }
  /// The country and the app code, with which most forms begin.
  std::string senderForm();

  const std::optional<KWAD_TYPE>& ad() const { return ad_; }
  /// Shows the ad if it is ready, or else moves its loading on. It does nothing before a first `onLoadADHttp`.
  void showKWAD();
  /// Opens the ad's store page; the ad stays.
  void clickKWAD();
  /// Drops the ad and loads the next.
  void closeKWAD();
  void setupKWAD() { onSetUpADHttp(""); }

  void onLoadADHttp();
  void onSetUpADHttp(const std::string& advert_bag);

 private:
  // These three need an ad.
  void onDownADHttp();
  void onShowADHttp();
  void onClickADHttp();

  void report(const char* path, const std::string& details, const char* tag);
  void onResponseCallback_Load(const HttpResponse& response);
  void onResponseCallback_Down(const HttpResponse& response);
  void onResponseCallback(const HttpResponse& /*response*/) {}

  std::optional<KWAD_TYPE> ad_;
  std::string countryTag_;
  std::string macIp_;
  bool loaded_ = false;      ///< The last request for an ad has been answered.
  bool imageReady_ = false;  ///< So has the request for its picture.
};

}  // namespace game

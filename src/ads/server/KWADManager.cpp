/*
 * Runs one ad at a time through request, picture download, display and reports. Two flags record
 * which replies have come, and showKWAD reads them to decide on the next step. Nothing retries by
 * itself: after a failure ad_ is empty, and the next showKWAD asks again. closeKWAD starts the
 * cycle anew.
 */
#include "ads/server/KWADManager.h"

#include <utility>

#include "ads/SDKManager.h"
#include "ads/promotion/HouseAdViews.h"
#include "ads/server/AdReply.h"
#include "ads/server/LocaleTags.h"
#include "state/LocalManager.h"

namespace game {
namespace {

std::optional<KWAD_TYPE> readAd(const Json& data) {
  KWAD_TYPE ad;
  // One missing or mistyped member drops the whole ad. Empty strings pass, which is why image_url
  // is tested again before it is used.
  bool whole = readMember(data, "advert_id", ad.advert_id) && readMember(data, "advert_code", ad.advert_code) &&
               readMember(data, "advert_name", ad.advert_name) && readMember(data, "advert_bag", ad.advert_bag) &&
               readMember(data, "landscape_image", ad.image_url) && readMember(data, "ios_id", ad.ios_id);
  if (whole && ad.image_url.find(".mp4") != std::string::npos) {
    // A video's address arrives in the picture's member, so it moves to video_url and a still
    // picture takes its place.
    ad.video_url = ad.image_url;
    whole = readMember(data, "heng_mp4_image", ad.image_url);
  }
  return whole ? std::optional(ad) : std::nullopt;
}

}  // namespace

const std::string& KWADManager::getCountry() {
  if (countryTag_.empty()) countryTag_ = countryTagFor(SDKManager::getInstance()->getCountry());
  return countryTag_;
}

const std::string& KWADManager::getMac_Ip() {
  if (macIp_.empty()) {
    // The id is the clock's time with three random numbers appended. It is complete before the
    // save and then stays the same, unless setMac_Ip replaces it.
    macIp_ = std::to_string(wallClock());
    for (int i = 0; i < 3; ++i) macIp_ += std::to_string(randomBelow(9));
    saves().writeLocal_KWAD();
  }
  return macIp_;
}

std::string KWADManager::senderForm() {
  return "country=" + getCountry() + "&app_code=" + appCode;
}

void KWADManager::showKWAD() {
  if (!loaded_) return;
  if (!ad_) return onLoadADHttp();
  if (ad_->image_url.empty() || !imageReady_) return;
  // The picture can be missing although a reply has come, when that reply belonged to an earlier
  // ad.
  if (!ad_->image) return onDownADHttp();
  openOverScene<KWADView>();
  onShowADHttp();
}

void KWADManager::clickKWAD() {
  if (!ad_) return;
  SDKManager::getInstance()->onOpenOther(ad_->advert_bag);
  onClickADHttp();
}

void KWADManager::closeKWAD() {
  ad_.reset();
  onLoadADHttp();
}

void KWADManager::onLoadADHttp() {
  // Both flags fall before the request goes out, so showKWAD does nothing until the answer is in.
  loaded_ = imageReady_ = false;
  postToAdServer("advert", senderForm() + "&mac_ip=" + getMac_Ip(), "http_loadAD",
                 std::bind_front(&KWADManager::onResponseCallback_Load, this));
}

void KWADManager::onResponseCallback_Load(const HttpResponse& response) {
  loaded_ = true;
  // The temporary reply lives until this statement ends, and readAd copies what it needs out of
  // it.
  ad_ = readAd(AdReply(response).data());
  if (ad_ && !ad_->image_url.empty()) onDownADHttp();
}

void KWADManager::onDownADHttp() {
  imageReady_ = false;
  downloadPicture(ad_->image_url, "http_downAD", std::bind_front(&KWADManager::onResponseCallback_Down, this));
}

void KWADManager::onResponseCallback_Down(const HttpResponse& response) {
  imageReady_ = true;
  if (!ad_ || ad_->image_url != response.request.url) return;  // It was for an ad that has gone since.
  ad_->image = pictureOf(response, kLargestPicture, Fit::EachSide);
  // An ad without a usable picture is dropped, so that the next showKWAD requests another one.
  if (!ad_->image) ad_.reset();
}

void KWADManager::onShowADHttp() {
  report("advertSuccess", "&mac_ip=" + getMac_Ip() + "&advert_id=" + std::to_string(ad_->advert_id), "http_showAD");
}

void KWADManager::onClickADHttp() {
  report("click", "&advert_code=" + ad_->advert_code, "http_clickAD");
}

void KWADManager::onSetUpADHttp(const std::string& advert_bag) {
  report("setup", "&advert_bag=" + advert_bag + "&mac_ip=" + getMac_Ip(), "http_setupAD");
}

void KWADManager::report(const char* path, const std::string& details, const char* tag) {
  // The details are appended directly to the sender's form, so they have to begin with "&".
  postToAdServer(path, senderForm() + details, tag, std::bind_front(&KWADManager::onResponseCallback, this));
}

}  // namespace game

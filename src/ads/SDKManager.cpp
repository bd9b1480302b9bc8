/*
 * Sends the game's ad requests to static methods of one host class and passes the host's reports
 * on. Requests leave by method name through the host port. Reports about videos go to
 * RewardVideoManager, those about the app-open ad to the logo scene, and the banner's stays here,
 * where it joins the game's own wish for a banner.
 */
#include "ads/SDKManager.h"

#include <utility>

#include "ads/RewardVideoManager.h"
#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "engine/Ports.h"
#include "engine/ports/Host.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr int kBannerMargin = 15;
constexpr long kLargestBanner = 1 << 20;

int bannerSide(const char* method) {
  // strtol gives 0 for text without a leading number, and the clamp keeps the later cast and sum
  // within an int. "90" gives 90 + 15 = 105, an empty answer gives 15.
  const long side = std::strtol(SDKManager::askHost(method).value_or("").c_str(), nullptr, 10);
  return static_cast<int>(std::clamp(side, 0L, kLargestBanner)) + kBannerMargin;
}

void showBannerStrip(bool visible) {
  Node* strip = director().scene() ? director().scene()->child(SDKManager::kBannerName) : nullptr;
  if (strip) strip->setVisible(visible);
}

void tellLogo(void (OpenAdListener::*report)()) {
  auto* logo = dynamic_cast<OpenAdListener*>(MainLayer::getInstance()->getUINode());
  // A late report is dropped once the UI node is no listener or the game has left the logo scene.
  if (logo && currentScene() == SCENE_LOGO) (logo->*report)();
}

}  // namespace

void SDKManager::tellHost(const char* method) {
  // The JNI signature for no arguments and no result. It must match the Java method, so
  // onOpenOther, which passes a string, has its own.
  ports().host->call(kHostClass, method, "()V", "");
}

std::optional<std::string> SDKManager::askHost(const char* method) {
  return ports().host->call(kHostClass, method, "()Ljava/lang/String;", "");
}

void SDKManager::onOpenOther(const std::string& target) {
  ports().host->call(kHostClass, "onOpenOther", "(Ljava/lang/String;)V", target);
}

void SDKManager::showBanner() {
  bannerVisible_ = true;
  changeBanner();
  tellHost("showBanner");
}

void SDKManager::hideBanner() {
  bannerVisible_ = false;
  showBannerStrip(false);
  tellHost("hideBanner");
}

// Called after either flag is set, so whichever comes last shows the strip.
void SDKManager::changeBanner() {
  if (bannerVisible_ && bannerSuccess_) showBannerStrip(true);
}

int SDKManager::getBannerHeight() {
  return bannerSide("getBannerHeight");
}

int SDKManager::getBannerWidth() {
  return bannerSide("getBannerWidth");
}

void SDKManager::showRewardVideo() {
  sounds().stopBgSoundAD();
  // Showing uses up the loaded video: requests find none until onRewardVideoSuccess sets the flag
  // again.
  RewardVideoManager::getInstance()->setRewardVideoSuccess(false);
  tellHost("showRewardVideo");
}

bool SDKManager::isRewardVideoLoader() const {
  return RewardVideoManager::getInstance()->getRewardVideoSuccess();
}

void SDKManager::onRewardVideoClose(bool completed) {
  sounds().playBgSoundAD();
  RewardVideoManager::getInstance()->onRewardVideoClose(completed);
}

void SDKManager::onRewardVideoSuccess() {
  RewardVideoManager::getInstance()->setRewardVideoSuccess(true);
}

void SDKManager::onBannerSuccess() {
  // Only a report that turns the flag from false to true acts; a repeated one changes nothing.
  if (!std::exchange(bannerSuccess_, true)) changeBanner();
}

void SDKManager::onOpenSuccess() {
  tellLogo(&OpenAdListener::addOpenSuccess);
}

void SDKManager::onOpenFail() {
  tellLogo(&OpenAdListener::addOpenFail);
}

void SDKManager::onOpenEnd() {
  tellLogo(&OpenAdListener::addLogo);
}

}  // namespace game

#include "ads/server/KWAppManager.h"

#include <utility>

#include "ads/SDKManager.h"
#include "ads/server/AdReply.h"
#include "ads/server/KWADManager.h"
#include "ads/server/LocaleTags.h"

namespace game {

KWAPP_TYPE KWAppManager::getApp(int id) const {
  const auto app = std::ranges::find(apps_, id, &KWAPP_TYPE::id);
  return app == apps_.end() ? KWAPP_TYPE{} : *app;
}

void KWAppManager::clickApp(int id) const {
  SDKManager::getInstance()->onOpenOther(getApp(id).app_url);
}

bool KWAppManager::requireApps() {
  if (loadIdle_ && apps_.empty()) onLoadAppHttp();
  return loadIdle_;
}

void KWAppManager::onLoadAppHttp() {
  loadIdle_ = false;
  postToAdServer("appList", "id=11&country=" + getCountry() + "&limit=1000", "http_loadApp",
                 std::bind_front(&KWAppManager::onResponseCallback_Load, this));
}

void KWAppManager::onResponseCallback_Load(const HttpResponse& response) {
  loadIdle_ = true;
  apps_.clear();
  const AdReply reply(response);
  const Json& listed = member(reply.data(), "apps");
  if (!listed.IsArray()) return;
  int position = 0;
  for (const Json& entry : listed.GetArray()) {
    KWAPP_TYPE app{.id = ++position};
    const bool whole = readMember(entry, "app_name", app.app_name) && readMember(entry, "app_url", app.app_url) &&
                       readMember(entry, "app_image", app.app_image) && readMember(entry, "app_bag", app.app_bag);
    if (whole && app.app_bag != KWADManager::ownPackage) apps_.push_back(std::move(app));
  }
}

void KWAppManager::onDownAppHttp(int id) {
  if (std::exchange(downloading_, true)) {
    if (!nextInLine_ && id != downloadingId_ && !failedIcons_.contains(getApp(id).app_image)) nextInLine_ = id;
    return;
  }
  downloadingId_ = id;
  downloadPicture(getApp(id).app_image, std::to_string(id),
                  std::bind_front(&KWAppManager::onResponseCallback_Down, this));
}

void KWAppManager::onResponseCallback_Down(const HttpResponse& response) {
  downloading_ = false;
  const std::optional<int> next = std::exchange(nextInLine_, std::nullopt);
  const std::shared_ptr<Texture> icon = pictureOf(response, {kLargestIconSide, kLargestIconSide}, Fit::KeepShape);
  if (!icon) {
    failedIcons_.insert(response.request.url);
    if (next) onDownAppHttp(*next);
    return;
  }
  // The list may have been replaced since, and the id be another app's by now.
  for (KWAPP_TYPE& app : apps_) {
    if (app.id == downloadingId_ && app.app_image == response.request.url) app.image = icon;
  }
}

void KWAppManager::onClickAppHttp() {
  postToAdServer("moreClick", KWADManager::getInstance()->senderForm(), "http_ClickApp",
                 std::bind_front(&KWAppManager::onResponseCallback_Click, this));
}

const std::string& KWAppManager::getCountry() {
  if (languageTag_.empty()) languageTag_ = languageTagFor(SDKManager::getInstance()->getLanguage());
  return languageTag_;
}

void KWAppManager::changeLanguage(std::string tag) {
  apps_.clear();
  languageTag_ = std::move(tag);
}

}  // namespace game

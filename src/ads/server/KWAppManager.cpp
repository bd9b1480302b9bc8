/*
 * Keeps the promoted apps and fetches their icons through a single download slot. A list reply
 * rebuilds the apps and the index from id to position, and requests for icons wait in a queue
 * while the slot is taken. Each icon reply frees the slot and starts the next useful download. The
 * list can change while an icon is on its way, so a reply is matched by address as well as by id.
 */
#include "ads/server/KWAppManager.h"

#include <utility>

#include "ads/SDKManager.h"
#include "ads/server/AdReply.h"
#include "ads/server/KWADManager.h"
#include "ads/server/LocaleTags.h"

namespace game {

KWAPP_TYPE KWAppManager::getApp(int id) const {
  const KWAPP_TYPE* app = find(id);
  return app ? *app : KWAPP_TYPE{};
}

const KWAPP_TYPE* KWAppManager::find(int id) const {
  // Ids start at 1, so slot 0 is never used, and -1 marks an entry that was left out.
  const bool known = id > 0 && id < std::ssize(indexOfId_) && indexOfId_[id] >= 0;
  return known ? &apps_[indexOfId_[id]] : nullptr;
}

KWAPP_TYPE* KWAppManager::find(int id) {
  return const_cast<KWAPP_TYPE*>(std::as_const(*this).find(id));
}

void KWAppManager::clear() {
  // This invalidates pointers that find returned. A running download keeps its slot, and its reply
  // frees it.
  apps_.clear();
  indexOfId_.clear();
  waiting_.clear();  // The ids may stand for other apps in the next list.
}

void KWAppManager::clickApp(int id) const {
  SDKManager::getInstance()->onOpenOther(getApp(id).app_url);
}

bool KWAppManager::requireApps() {
  if (loadIdle_ && apps_.empty()) onLoadAppHttp();
  return loadIdle_;
}

void KWAppManager::onLoadAppHttp() {
  // It is set before the post: if a reply came during the call, setting it afterwards would leave
  // it false.
  loadIdle_ = false;
  postToAdServer("appList", "id=11&country=" + getCountry() + "&limit=" + std::to_string(kLimit), "http_loadApp",
                 std::bind_front(&KWAppManager::onResponseCallback_Load, this));
}

void KWAppManager::onResponseCallback_Load(const HttpResponse& response) {
  loadIdle_ = true;
  // The old list goes even when the reply is unusable, and then requireApps finds no apps and can
  // ask again.
  clear();
  const AdReply reply(response);
  const Json& listed = member(reply.data(), "apps");
  if (!listed.IsArray()) return;
  const int count = std::min<int>(static_cast<int>(listed.Size()), kLimit);
  indexOfId_.assign(count + 1, -1);
  for (int id = 1; id <= count; ++id) {
    const Json& entry = listed[id - 1];
    KWAPP_TYPE app{.id = id};
    const bool whole = readMember(entry, "app_name", app.app_name) && readMember(entry, "app_url", app.app_url) &&
                       readMember(entry, "app_image", app.app_image) && readMember(entry, "app_bag", app.app_bag);
    if (!whole || app.app_bag == KWADManager::ownPackage) continue;
    // If the second of three entries is skipped, the index reads -1, 0, -1, 1, so id 3 is found at
    // position 1.
    indexOfId_[id] = static_cast<int>(apps_.size());
    apps_.push_back(std::move(app));
  }
}

void KWAppManager::onDownAppHttp(int id) {
  if (downloading_) {
    // While 4 is downloading, requests for 7, 4, 9 and 7 leave 7 and 9 in the queue.
    if (id != downloadingId_ && std::ranges::count(waiting_, id) == 0) waiting_.push_back(id);
    return;
  }
  downloading_ = true;
  downloadingId_ = id;
  downloadPicture(getApp(id).app_image, std::to_string(id),
                  std::bind_front(&KWAppManager::onResponseCallback_Down, this));
}

void KWAppManager::onResponseCallback_Down(const HttpResponse& response) {
  downloading_ = false;
  // The list may have been replaced since, and the id be another app's by now.
  KWAPP_TYPE* app = find(downloadingId_);
  if (app && app->app_image == response.request.url) {
    if (std::shared_ptr<Texture> icon = pictureOf(response, {kLargestIconSide, kLargestIconSide}, Fit::KeepShape)) {
      app->image = std::move(icon);
    }
  }
  // The slot was freed above, or onDownAppHttp would only queue the id again. Ids whose app is
  // gone or already has its icon are passed over until a download starts.
  while (!waiting_.empty() && !downloading_) {
    const int next = waiting_.front();
    waiting_.pop_front();
    if (const KWAPP_TYPE* waiting = find(next); waiting && !waiting->image) onDownAppHttp(next);
  }
}

void KWAppManager::onClickAppHttp() {
  postToAdServer("moreClick", KWADManager::getInstance()->senderForm(), "http_ClickApp",
                 std::bind_front(&KWAppManager::onResponseCallback_Click, this));
}

const std::string& KWAppManager::getCountry() {
  // This tag is a language, unlike the country that KWADManager's getter of the same name returns.
  if (languageTag_.empty()) languageTag_ = languageTagFor(SDKManager::getInstance()->getLanguage());
  return languageTag_;
}

void KWAppManager::changeLanguage(std::string tag) {
  clear();
  languageTag_ = std::move(tag);
}

}  // namespace game

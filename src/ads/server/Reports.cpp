/*
 * Both senders post a form through postToAdServer: the start report builds its own from the app
 * code and package, the tap report takes the one that KWADManager makes.
 */
#include "ads/server/Reports.h"

#include "ads/server/KWADManager.h"

namespace game {

void KWCheckManager::onCheckHttp() {
  postToAdServer("checkCode", std::string("app_code=") + KWADManager::appCode + "&app_bag=" + KWADManager::ownPackage,
                 "http_Check", std::bind_front(&KWCheckManager::onResponseCallback_Check, this));
}

void KWRateUsManager::onClickRateUsHttp() {
  postToAdServer("commentClick", KWADManager::getInstance()->senderForm(), "http_ClickRateUs",
                 std::bind_front(&KWRateUsManager::onResponseCallback_Click, this));
}

}  // namespace game

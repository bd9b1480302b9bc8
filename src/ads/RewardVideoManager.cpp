/*
 * Carries a video request from the tap to the reward. requestVideo stores the asker, and
 * onRewardVideoOpen either shows a video or asks the host to load one. The host's close report
 * comes back through SDKManager to onRewardVideoClose, which pays the stored asker. The
 * constructor fills the lock list; a reward marks the matching entry open, and addIconLock and
 * addNodeLock then put no badge on that node.
 */
#include "ads/RewardVideoManager.h"

#include <utility>

#include "ads/RewardVideoViews.h"
#include "ads/SDKManager.h"
#include "app/RootLayers.h"
#include "framework/ListIconView.h"
#include "services/ParManager.h"

namespace game {
namespace {

constexpr const char* kSpinnerName = "video_loading";
constexpr int kLockedNumber = 3;
constexpr const char* kLockedNames[] = {
    "icon_lu",         "icon_zuoyi",          "icon_huatan",       "icon_shu",
    "icon_shuichi",    "icon_penquan",        "icon_ludeng",       "icon_zhalan",
    "icon_gongmen",    "icon_kuaicanzhuoyi",  "icon_lajitong",     "icon_tingchechang",
    "icon_zheyangsan", "icon_ludengguanggao", "icon_ditan",        "icon_zhuoyi",
    "icon_huakuang",   "icon_penzai",         "icon_zizhuyinliao", "icon_zizhutiandian"};

void addBadge(Node& node, float yFactor) {
  auto* badge = node.addChild(create<RewardVideoLockView>());
  badge->addLockPng();
  badge->setPosition(node.size().at({0.5f, yFactor}));
}

}  // namespace

void RewardVideoManager::requestVideo(Node& asker) {
  setOpenLock(&asker);
  onRewardVideoOpen();
}

void RewardVideoManager::onRewardVideoOpen() {
  SDKManager& bridge = *SDKManager::getInstance();
  if (bridge.isRewardVideoLoader()) {
    UiLayer::getInstance()->addChild(create<RewardVideoLoadingView>())->setName(kSpinnerName);
    // Set before the host is called, so that a close reported during that call would still count.
    videoShowing_ = true;
    bridge.showRewardVideo();
  } else {
    bridge.addRewardVideo();
    UiLayer::getInstance()->addChild(create<RewardVideoFailView>());
  }
}

void RewardVideoManager::onRewardVideoClose(bool completed) {
  UiLayer::getInstance()->removeChild(kSpinnerName);
  Node* asker = openLock_;
  // The exchange comes first, so the flag is cleared even if the video was broken off or the asker
  // is gone. A second report then finds false and stops here.
  if (!std::exchange(videoShowing_, false) || !completed || !asker) return;
  asker->after(0.2f, [this, asker] { dispatchRewardVideoReward(*asker); });
}

void RewardVideoManager::dispatchRewardVideoReward(Node& asker) {
  // Such a view grants its own reward, so neither the badge nor the lock list is touched.
  if (auto* view = dynamic_cast<VideoRewarded*>(&asker)) return view->addShiPin();
  asker.removeChild(RewardVideoLockView::kName);
  if (const auto* icon = dynamic_cast<ListIconView*>(&asker)) {
    setCurrentOpen(icon->getIconName(), icon->getIconNum());
  } else {
    setCurrentOpen(asker.name(), asker.tag());
  }
  particles().addChuXianParticle(asker);
  openLock_ = nullptr;
}

void RewardVideoManager::initLock() {
  // The number is part of the key: "icon_shu" with number 3 starts locked, the same name with
  // number 2 does not.
  for (const char* name : kLockedNames) lockList_.push_back({name, kLockedNumber, false});
}

void RewardVideoManager::setCurrentOpen(const std::string& name, int num) {
  // The first operand keeps an opened entry open when another one is unlocked. A pair that is not
  // in the list changes nothing.
  for (REWARDVIDEO_TYPE& lock : lockList_) lock.open = lock.open || (lock.name == name && lock.num == num);
}

bool RewardVideoManager::isLocked(const std::string& name, int num) const {
  const auto lock = std::ranges::find_if(lockList_, [&](const auto& l) { return l.name == name && l.num == num; });
  // A pair that is not in the list counts as unlocked.
  return lock != lockList_.end() && !lock->open;
}

bool RewardVideoManager::getIconIsLock(const ListIconView& icon) const {
  return isLocked(icon.getIconName(), icon.getIconNum());
}

void RewardVideoManager::addIconLock(ListIconView& icon) {
  if (getIconIsLock(icon)) addBadge(icon, 0.4f);
}

void RewardVideoManager::addNodeLock(Node& node, float yFactor) {
  if (getNodeIsLock(node)) addBadge(node, yFactor);
}

void RewardVideoManager::onClickIconLock(ListIconView& icon) {
  requestVideo(icon);
}

}  // namespace game

// The gate between a video button and the host's rewarded video: remembers who asked and hands out the reward.
#pragma once

#include "framework/Game.h"

namespace game {

class ListIconView;

/// A view that offers something for a video.
class VideoRewarded {
 public:
  virtual ~VideoRewarded() = default;
  /// The video was watched to its end.
  virtual void addShiPin() = 0;
};

/// A list icon or a tool that stays locked until a video is watched. Not saved.
struct REWARDVIDEO_TYPE {
  std::string name;
  int num;
  bool open;
};

class RewardVideoManager : public Singleton<RewardVideoManager> {
 public:
  RewardVideoManager() { initLock(); }

  /// What a video button does. The asker is a `VideoRewarded` view, or a locked icon or node.
  void requestVideo(Node& asker);
  /// Shows the video for the open lock, or says that none is ready.
  void onRewardVideoOpen();
  /// One shown video gives at most one reward, however often its close is reported.
  void onRewardVideoClose(bool completed);

  Node* getOpenLock() const { return openLock_; }
  void setOpenLock(Node* asker) { openLock_ = asker; }
  bool getRewardVideoSuccess() const { return videoLoaded_; }
  void setRewardVideoSuccess(bool loaded) { videoLoaded_ = loaded; }

  // Icons are locked by their icon name and number, other nodes by their name and tag.
  void initLock();
  void setCurrentOpen(const std::string& name, int num);
  bool getIconIsLock(const ListIconView& icon) const;
  bool getNodeIsLock(const Node& node) const { return isLocked(node.name(), node.tag()); }
  /// Puts the lock's badge on it, if it is locked.
  void addIconLock(ListIconView& icon);
  void addNodeLock(Node& node, float yFactor);
  void onClickIconLock(ListIconView& icon);
  void onClickNodeLock(Node& node) { requestVideo(node); }

 private:
  bool isLocked(const std::string& name, int num) const;
  void dispatchRewardVideoReward(Node& asker);

  std::vector<REWARDVIDEO_TYPE> lockList_;
  Weak<Node> openLock_;
  bool videoLoaded_ = false;
  bool videoShowing_ = false;
};

}  // namespace game

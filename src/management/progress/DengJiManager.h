// The cook's level, which rises with the dishes served.
#pragma once

#include "framework/Game.h"

namespace game {

class DengJiManager : public Singleton<DengJiManager> {
 public:
  /// Reaching it clears the game; level and count stay as they are from then on.
  static constexpr int kTopLevel = 6;

  int getDengJi() const { return level_; }
  void setDengJi(int level) { level_ = level; }
  /// Dishes served since the last level-up.
  int getLiaoLiShu() const { return served_; }
  void setLiaoLiShu(int served) { served_ = served; }
  /// True from the dish that completes a level until its popup is confirmed. The level is already raised. Not saved.
  bool getIsShengJi() const { return pending_; }
  void setIsShengJi(bool pending) { pending_ = pending; }

  /// The dishes to serve at a level to reach the next; 0 where there is no next.
  static int getShengJiMax(int level);
  /// Counts a served dish, and saves.
  void addLiaoLi();

 private:
  void addShengJi();

  int level_ = 0;
  int served_ = 0;
  bool pending_ = false;
};

/// Whether the player's level has opened a dish, an ingredient, a plot or a pen.
inline bool isUnlocked(int unlockLevel) {
  // What is there from the start stays whatever level was saved, or the customers would have nothing to order.
  return unlockLevel == 0 || DengJiManager::getInstance()->getDengJi() >= unlockLevel;
}

}  // namespace game

// The player's gold, and the coins that fly when it changes hands.
#pragma once

#include "framework/Game.h"

namespace game {

class JinBiManager : public Singleton<JinBiManager> {
 public:
  int getJinBi() const { return gold_; }
  /// Neither saves nor shows anything.
  void setJinBi(int gold) { gold_ = gold; }

  /// Gains and saves. Coins fly from the node, if there is one, to the HUD.
  void addJinBi(int amount, const Node* from);
  /// Spends, saves, and counts towards tasks and achievements. Whether there is enough is the caller's to check.
  void xiaoFeiJinBi(int amount, const Node* to);

  /// Only for show: coins from a point of the window to the HUD, and an amount that floats up over a node.
  void addJinBiFei(Vec2 from);
  void addJinBiFeiJia(int amount, const Node* at);

 private:
  int gold_ = 0;
};

}  // namespace game

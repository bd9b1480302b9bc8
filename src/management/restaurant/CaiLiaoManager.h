// The stock of the seventeen ingredients, and what each dish is cooked from.
#pragma once

#include "framework/Game.h"

namespace game {

struct CAILIAO_PRO {
  int id;
  int unlockLevel;         ///< From which its seed or animal is offered.
  bool fromRanch = false;  ///< Otherwise it grows on the farm.
  int num = 0;
  int reserve = 5;
};

/// One entry of a dish's cost.
struct ZHIZUO_PRO {
  int caiLiaoId;
  int amount;
};

class CaiLiaoManager : public Singleton<CaiLiaoManager> {
 public:
  CaiLiaoManager() { initCaiLiao(); }

  /// An unknown id gives the last ingredient.
  CAILIAO_PRO getCaiLiao(int id) const;
  /// Keeps the stock within 0 to 99. The caller saves.
  void changeCaiLiao(int id, int delta);
  /// The cost of the dish being cooked; empty when there is none.
  std::vector<ZHIZUO_PRO> getZhiZuoCaiLiao() const;
  /// Spends that cost, and saves.
  void addZhiZuo();

  std::vector<CAILIAO_PRO>& records() { return caiLiaoList_; }

 private:
  void initCaiLiao();

  std::vector<CAILIAO_PRO> caiLiaoList_;
};

inline CaiLiaoManager& ingredients() {
  return *CaiLiaoManager::getInstance();
}

}  // namespace game

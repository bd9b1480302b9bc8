// The registry of the eleven dishes: their stock, today's menu, and which one is being cooked.
#pragma once

#include "app/ScreenManager.h"

namespace game {

/// No stock of a dish or an ingredient goes above this.
constexpr int kMaxStock = 99;

constexpr int changedStock(int stock, int delta) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{stock} + delta, 0, kMaxStock));
}

struct CAI_PRO {
  int id;
  int unlockLevel;
  int price;
  CURRENTSCENE scene;       ///< Where it is cooked.
  int num = 1;              ///< Portions in stock.
  bool open = false;        ///< On today's menu.
  bool openEffect = false;  ///< No longer new to the player.
  int zhiZuo = 0;           ///< Times cooked.
};

/// Every operation that changes a dish saves the dishes.
class CaiManager : public Singleton<CaiManager> {
 public:
  CaiManager() { initCai(); }

  /// An unknown id gives the last dish.
  CAI_PRO getCai(int id) const;
  /// The ids of today's menu, in the registry's order.
  std::vector<int> getCaiOpenList() const;
  /// Draws today's menu: at most four of the unlocked dishes.
  void initCaiOpen();

  void changeCaiNum(int id, int delta);
  void changeCaiOpenEffect(int id);
  void changeCaiZhiZuo(int id);
  /// Adds a batch of the dish being cooked. Only a `full` one counts for the achievement and the tasks.
  void addZhiZuo(bool full);
  /// All that follows from cooking the chosen dish: its ingredients are spent, and it is counted and stocked.
  void finishCooking();

  /// Makes it the dish being cooked, with no portions so far; 0 for none.
  void chooseDish(int id);
  int getZhiZuoCai() const { return zhiZuoCai_; }
  void setZhiZuoCai(int id) { zhiZuoCai_ = id; }
  /// The portions added since the dish was chosen.
  int getZhiZuoCaiNum() const { return zhiZuoCaiNum_; }
  void setZhiZuoCaiNum(int portions) { zhiZuoCaiNum_ = portions; }
  /// The menu is new, and the counter has yet to show it off.
  bool getIsHuanCai() const { return isHuanCai_; }
  void setIsHuanCai(bool isNew) { isHuanCai_ = isNew; }

  /// For the saved state.
  std::vector<CAI_PRO>& records() { return caiList_; }

 private:
  void initCai();
  void change(int id, const std::function<void(CAI_PRO&)>& edit);

  std::vector<CAI_PRO> caiList_;
  int zhiZuoCai_ = 0;
  int zhiZuoCaiNum_ = 0;
  bool isHuanCai_ = false;
};

inline CaiManager& dishes() {
  return *CaiManager::getInstance();
}

/// A dish's pictures: large, and as it stands on the counter or on a table.
std::string dishPicture(int id);
std::string platePicture(int id);

}  // namespace game

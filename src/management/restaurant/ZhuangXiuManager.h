// The dining room's decorations: seven categories of three styles, their prices, and which are owned.
#pragma once

#include "framework/Game.h"

namespace game {

struct ZHUANGXIU_TYPE {
  int id;
  int price;
  bool open;  ///< Owned.
};

/// The categories are 1 to 7: door, plant, wall, floor, carpet, window, tables and chairs.
class ZhuangXiuManager : public Singleton<ZhuangXiuManager> {
 public:
  static constexpr int kStyles = 3;
  static constexpr int itemId(int category, int style) { return (category - 1) * kStyles + style; }

  ZhuangXiuManager() { initZhuangXiu(); }

  ZHUANGXIU_TYPE getZhuangXiu(int id) const;
  /// Makes the item owned, and saves.
  void changeZhuangXiuOpen(int id);

  /// For the saved state.
  std::vector<ZHUANGXIU_TYPE>& records() { return items_; }

 private:
  void initZhuangXiu();

  std::vector<ZHUANGXIU_TYPE> items_;
};

}  // namespace game

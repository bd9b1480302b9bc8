/*
 * Holds the price and ownership of the 21 decorations in one flat list and saves when one becomes
 * owned.
 */
#include "management/restaurant/ZhuangXiuManager.h"

#include "management/Records.h"
#include "state/LocalManager.h"

namespace game {
namespace {

constexpr int kPrices[][ZhuangXiuManager::kStyles] = {
    {0, 800, 1200},  // Door.
    {0, 500, 800},   // Plant.
    {0, 800, 1200},  // Wall.
    {0, 800, 1200},  // Floor.
    {0, 600, 1000},  // Carpet.
    {0, 600, 1000},  // Window.
    {0, 800, 1500},  // Tables and chairs.
};

}  // namespace

void ZhuangXiuManager::initZhuangXiu() {
  for (const auto& category : kPrices) {
    // Ids count up from 1 row by row, which must agree with itemId(): plant style 3 is (2 - 1) * 3
    // + 3 = 6, at 800. Whatever costs 0 is owned from the start.
    for (int price : category) items_.push_back({static_cast<int>(items_.size()) + 1, price, price == 0});
  }
}

ZHUANGXIU_TYPE ZhuangXiuManager::getZhuangXiu(int id) const {
  return recordOrLast(items_, id);
}

void ZhuangXiuManager::changeZhuangXiuOpen(int id) {
  ZHUANGXIU_TYPE* item = findRecord(items_, id);
  if (!item || item->open) return;
  item->open = true;
  saves().writeLocal_ZhuangXiu();
}

}  // namespace game

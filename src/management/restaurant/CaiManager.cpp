/*
 * Keeps the dishes with their stock, draws the menu from the unlocked ones, and books the results
 * of cooking. chooseDish must come first, since finishCooking and addZhiZuo take the dish from
 * zhiZuoCai_. Edits to a single dish go through change, which finds the record and saves
 * afterwards.
 */
#include "management/restaurant/CaiManager.h"

#include <set>

#include "management/Records.h"
#include "management/economy/Amounts.h"
#include "management/progress/ChengJiuManager.h"
#include "management/progress/DengJiManager.h"
#include "management/progress/RenWuManager.h"
#include "management/restaurant/CaiLiaoManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

constexpr std::size_t kMenuLength = 4;
constexpr int kBatchPortions = 5;

/// In the order of the plates on the counter.
constexpr CAI_PRO kDishes[] = {
    {1, 0, 30, SCENE_HUANGYOUTUDOU},  // Butter potato.
    {2, 0, 80, SCENE_TUDOUSHALA},     // Potato salad.
    {3, 1, 100, SCENE_GALIJIROU},     // Curry chicken.
    {4, 2, 120, SCENE_ZHAXIA},        // Fried shrimp.
    {5, 3, 150, SCENE_JIANSANWENYU},  // Pan-fried fish.
    {8, 3, 60, SCENE_GUOZHI},         // Apple juice.
    {9, 3, 60, SCENE_GUOZHI},         // Orange juice.
    {10, 4, 80, SCENE_GUOZHI},        // Strawberry juice.
    {11, 5, 80, SCENE_GUOZHI},        // Grape juice.
    {6, 4, 220, SCENE_HANBAO},        // Burger.
    {7, 5, 250, SCENE_NIUPAI},        // Steak.
};

}  // namespace

void CaiManager::initCai() {
  caiList_.assign(std::begin(kDishes), std::end(kDishes));
}

CAI_PRO CaiManager::getCai(int id) const {
  // Looked up by id and not by position, as the table follows the counter: dishes 8 to 11 stand
  // before 6 and 7. An unknown id gives the last record.
  return recordOrLast(caiList_, id);
}

std::vector<int> CaiManager::getCaiOpenList() const {
  std::vector<int> menu;
  for (const CAI_PRO& dish : caiList_) {
    if (dish.open) menu.push_back(dish.id);
  }
  return menu;
}

void CaiManager::initCaiOpen() {
  std::vector<CAI_PRO*> unlocked;
  for (CAI_PRO& dish : caiList_) {
    // Closes the old menu, so that no dish of it stays open beside the new one.
    dish.open = false;
    if (isUnlocked(dish.unlockLevel)) unlocked.push_back(&dish);
  }
  // The set drops repeated draws, so drawing goes on until four different dishes are in it.
  std::set<CAI_PRO*> menu;
  // With four or fewer unlocked, all are taken; drawing from fewer than four could never fill the
  // menu and would loop forever.
  if (unlocked.size() <= kMenuLength) {
    menu.insert(unlocked.begin(), unlocked.end());
  } else {
    while (menu.size() < kMenuLength) menu.insert(unlocked[randomBelow(static_cast<int>(unlocked.size()))]);
  }
  for (CAI_PRO* dish : menu) dish->open = true;
  saves().writeLocal_Cai();
}

void CaiManager::change(int id, const std::function<void(CAI_PRO&)>& edit) {
  CAI_PRO* dish = findRecord(caiList_, id);
  // An unknown id is ignored, and nothing is saved.
  if (!dish) return;
  edit(*dish);
  saves().writeLocal_Cai();
}

void CaiManager::changeCaiNum(int id, int delta) {
  change(id, [delta](CAI_PRO& dish) { dish.num = changedStock(dish.num, delta); });
}

void CaiManager::changeCaiOpenEffect(int id) {
  change(id, [](CAI_PRO& dish) { dish.openEffect = true; });
}

void CaiManager::changeCaiZhiZuo(int id) {
  change(id, [](CAI_PRO& dish) { dish.zhiZuo = saturatingSum(dish.zhiZuo, 1); });
}

void CaiManager::addZhiZuo(bool full) {
  changeCaiNum(zhiZuoCai_, kBatchPortions);
  // Counts the portions made since the dish was chosen, and is not capped like the stock: from 97
  // the stock stops at 99, yet this still grows by 5.
  zhiZuoCaiNum_ += kBatchPortions;
  // Otherwise only the portions are added, without progress for the achievement or the task.
  if (!full) return;
  ChengJiuManager::getInstance()->changeChengJiu(CHENGJIU_DISHES_COOKED, 1);
  saves().writeLocal_ChengJiu();
  RenWuManager::getInstance()->countTowards(RENWU_COOK);
}

void CaiManager::finishCooking() {
  // Spends the cost of the dish still held in zhiZuoCai_, then marks and counts that dish before
  // its portions are added.
  ingredients().addZhiZuo();
  changeCaiOpenEffect(zhiZuoCai_);
  changeCaiZhiZuo(zhiZuoCai_);
  addZhiZuo(true);
}

void CaiManager::chooseDish(int id) {
  zhiZuoCai_ = id;
  // Starts the portion count afresh, even when the same dish is chosen again.
  zhiZuoCaiNum_ = 0;
}

std::string dishPicture(int id) {
  return "VX/UI/caidan/caishi_kaiqi_" + std::to_string(id) + ".png";
}

std::string platePicture(int id) {
  return "VX/CT/tiepai_caishi_" + std::to_string(id) + ".png";
}

}  // namespace game

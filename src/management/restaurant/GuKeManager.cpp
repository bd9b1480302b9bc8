/*
 * Keeps one slot for each of the day's ten customers and saves them when someone is admitted,
 * leaves or a new day begins.
 */
#include "management/restaurant/GuKeManager.h"

#include "management/Records.h"
#include "management/progress/DengJiManager.h"
#include "management/progress/RenWuManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

constexpr int kCustomersPerDay = 10;

}  // namespace

void GuKeManager::initGuKe() {
  for (int id = 1; id <= kCustomersPerDay; ++id) guKeList_.push_back({id});
}

void GuKeManager::setGuKe(int id, int look, int table, int chair, int dish) {
  // The whole slot is rewritten, so served and left are carried over by hand.
  if (GUKE_PRO* slot = findRecord(guKeList_, id)) *slot = {id, look, table, chair, dish, slot->served, slot->left};
  saves().writeLocal_GuKe();
}

void GuKeManager::setGuKeEnd(int id) {
  if (GUKE_PRO* slot = findRecord(guKeList_, id)) {
    // The dish stays in the slot, so its price can still be looked up afterwards.
    slot->table = 0;
    slot->served = true;
    slot->left = true;
    DengJiManager::getInstance()->addLiaoLi();
  }
  saves().writeLocal_GuKe();
  RenWuManager::getInstance()->countTowards(RENWU_SERVE);
}

void GuKeManager::clearGuKe() {
  for (GUKE_PRO& slot : guKeList_) slot = {slot.id};
  saves().writeLocal_GuKe();
}

GUKE_PRO GuKeManager::getGuKe(int id) const {
  return recordOrLast(guKeList_, id);
}

int GuKeManager::getGuKeId() const {
  const auto free = std::ranges::find(guKeList_, 0, &GUKE_PRO::look);
  // Ids start at 1, so 0 matches no slot and says that everyone has come.
  return free == guKeList_.end() ? 0 : free->id;
}

}  // namespace game

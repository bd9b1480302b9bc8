/*
 * Ends a day by counting and saving it, and begins the next with cleared customer slots and a
 * newly drawn menu.
 */
#include "management/restaurant/DayManager.h"

#include "management/economy/Amounts.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/GuKeManager.h"
#include "state/LocalManager.h"

namespace game {

void DayManager::endDay() {
  isDay_ = true;
  day_ = saturatingSum(day_, 1);
  saves().writeLocal_Day();
}

void DayManager::beginDay() {
  isDay_ = false;
  customers().clearGuKe();
  dishes().initCaiOpen();
}

}  // namespace game

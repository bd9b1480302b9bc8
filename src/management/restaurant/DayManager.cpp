#include "management/restaurant/DayManager.h"

#include "management/restaurant/CaiManager.h"
#include "management/restaurant/GuKeManager.h"
#include "state/LocalManager.h"

namespace game {

void DayManager::endDay() {
  isDay_ = true;
  ++day_;
  saves().writeLocal_Day();
}

void DayManager::beginDay() {
  isDay_ = false;
  customers().clearGuKe();
  dishes().initCaiOpen();
}

}  // namespace game

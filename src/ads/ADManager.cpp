/*
 * Takes the open flag, advances a counter that picks the host call, and starts a timer that gives
 * the flag back.
 */
#include "ads/ADManager.h"

#include <utility>

#include "ads/SDKManager.h"

namespace game {

void ADManager::showInterstial() {
  constexpr int kCycle = 5;
  constexpr float kCoolDownSeconds = 40;
  if (!std::exchange(adOpen_, false)) return;
  // From the initial 0 it runs 1, 2, 3, 4, 5, 1; a dropped request does not advance it.
  adIndex_ = adIndex_ < kCycle ? adIndex_ + 1 : 1;
  if (adIndex_ == kCycle) {
    SDKManager::getInstance()->showCBInterstial();
  } else {
    SDKManager::getInstance()->showAmobInterstial();
  }
  director().scene()->after(kCoolDownSeconds, [this] { adOpen_ = true; });
}

}  // namespace game

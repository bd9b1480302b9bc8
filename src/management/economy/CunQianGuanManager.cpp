/*
 * Raises the savings by a rate that depends on the player's level, and puts them back to that
 * level's base after a payout. Both changes are saved at once.
 */
#include "management/economy/CunQianGuanManager.h"

#include "management/economy/Amounts.h"
#include "management/hud/ZhuUiView.h"
#include "management/progress/DengJiManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

struct Rates {
  int perDish;
  int base;
};
/// By level; the last row holds for all higher ones.
constexpr Rates kRates[] = {{5, 100}, {5, 200}, {10, 300}, {10, 400}, {15, 600}, {20, 800}};

const Rates& currentRates() {
  // Level 2 gives 10 a dish and a base of 300; level 9 is held at index 5, which gives 20 and 800.
  return kRates[std::clamp<std::ptrdiff_t>(DengJiManager::getInstance()->getDengJi(), 0, std::ssize(kRates) - 1)];
}

}  // namespace

void CunQianGuanManager::addLiaoLi() {
  const int growth = currentRates().perDish;
  savings_ = saturatingSum(savings_, growth);
  saves().writeLocal_CunQianGuan();
  floatAmount(growth, hud().piggyBank().windowPosition(), kGrowthFloat);
}

void CunQianGuanManager::addLingQu() {
  savings_ = currentRates().base;
  saves().writeLocal_CunQianGuan();
}

}  // namespace game

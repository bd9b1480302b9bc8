/*
 * Builds a fixed set of records from the goal table and then counts progress into them. An amount
 * goes to the first tier below its goal, and the achievement's id is noted for the popup when that
 * tier fills up. Saving is left to the caller.
 */
#include "management/progress/ChengJiuManager.h"

#include "management/Records.h"
#include "management/economy/Amounts.h"

namespace game {
namespace {

/// In the order of the ids.
constexpr int kGoals[][CHENGJIU_TYPE::kTiers] = {
    {10, 30, 60},         // dishes cooked
    {10, 30, 60},         // seeds planted
    {5, 20, 40},          // animals bought
    {1, 2, 3},            // level
    {1, 9, 7},            // plots unlocked or upgraded
    {1, 9, 6},            // pens unlocked or upgraded
    {3, 9, 2},            // decorations bought
    {3000, 5000, 15000},  // gold spent
};

}  // namespace

// If no tier is short of its goal, find_if returns the end and the result is kTiers.
int CHENGJIU_TYPE::completedTiers() const {
  const auto open = std::ranges::find_if(tiers, [](const Tier& tier) { return tier.progress < tier.goal; });
  return static_cast<int>(open - tiers.begin());
}

void ChengJiuManager::initChengJiu() {
  // The text number runs on across the achievements, so the second one begins with "chengjiu4".
  int text = 0;
  for (const auto& goals : kGoals) {
    CHENGJIU_TYPE& achievement = achievements_.emplace_back();
    achievement.id = static_cast<int>(achievements_.size());
    for (int i = 0; i < CHENGJIU_TYPE::kTiers; ++i) {
      achievement.tiers[i] = {.textKey = "chengjiu" + std::to_string(++text), .goal = goals[i]};
    }
  }
}

void ChengJiuManager::changeChengJiu(int id, int amount) {
  CHENGJIU_TYPE* achievement = findRecord(achievements_, id);
  // A full record must stop here, since kTiers is one past the last tier.
  if (!achievement || achievement->completedTiers() == CHENGJIU_TYPE::kTiers) return;
  CHENGJIU_TYPE::Tier& tier = achievement->tiers[achievement->completedTiers()];
  // With 8 of 10 counted, adding 5 stores 13 and completes the tier; the next one still starts at
  // 0.
  tier.progress = saturatingSum(tier.progress, amount);
  if (tier.progress >= tier.goal) newlyCompleted_.push_back(id);
}

CHENGJIU_TYPE ChengJiuManager::getChengJiu(int id) const {
  const CHENGJIU_TYPE* achievement = findRecord(achievements_, id);
  return achievement ? *achievement : CHENGJIU_TYPE{};
}

}  // namespace game

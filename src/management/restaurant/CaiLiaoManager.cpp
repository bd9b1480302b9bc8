/*
 * Keeps the stock of ingredients and works out what the current dish costs. The dish is not passed
 * in but asked from the dish manager on each call, so the cost shown and the cost spent agree only
 * while the same dish stays chosen.
 */
#include "management/restaurant/CaiLiaoManager.h"

#include "management/Records.h"
#include "management/restaurant/CaiManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// clang-format off
enum Ingredient : std::uint8_t {
  // Ids start at 1 and run on to 17 for kGrape, so 0 names no ingredient.
  kPotato = 1, kCucumber, kCarrot, kLettuce, kOnion, kShrimp, kBroccoli, kFish, kChicken, kEgg, kPork, kBeef, kMilk,
  kApple, kOrange, kStrawberry, kGrape,
};

constexpr bool kRanch = true;

constexpr CAILIAO_PRO kIngredients[] = {
    {kPotato, 0},          {kCucumber, 0},        {kCarrot, 0},          {kLettuce, 2},
    {kOnion, 1},           {kShrimp, 2, kRanch},  {kBroccoli, 5},        {kFish, 3, kRanch},
    {kChicken, 1, kRanch}, {kEgg, 0, kRanch},     {kPork, 4, kRanch},    {kBeef, 5, kRanch},
    {kMilk, 4, kRanch},    {kApple, 3},           {kOrange, 3},          {kStrawberry, 4},
    {kGrape, 5},
};
// clang-format on

struct Recipe {
  int dish;
  // Entries a recipe does not use are zero-filled, and an amount of 0 marks the end of its cost.
  ZHIZUO_PRO cost[4];
};

constexpr Recipe kRecipes[] = {
    {1, {{kPotato, 20}}},
    {2, {{kPotato, 10}, {kCucumber, 10}, {kCarrot, 10}, {kEgg, 10}}},
    {3, {{kPotato, 10}, {kOnion, 10}, {kCarrot, 10}, {kChicken, 15}}},
    {4, {{kShrimp, 10}, {kLettuce, 10}, {kEgg, 20}}},
    {5, {{kFish, 10}}},
    {6, {{kOnion, 10}, {kPork, 15}, {kEgg, 20}, {kMilk, 15}}},
    {7, {{kBeef, 15}, {kCarrot, 10}, {kOnion, 10}, {kBroccoli, 10}}},
    {8, {{kApple, 10}}},
    {9, {{kOrange, 10}}},
    {10, {{kStrawberry, 10}}},
    {11, {{kGrape, 10}}},
};

}  // namespace

void CaiLiaoManager::initCaiLiao() {
  caiLiaoList_.assign(std::begin(kIngredients), std::end(kIngredients));
}

CAILIAO_PRO CaiLiaoManager::getCaiLiao(int id) const {
  return recordOrLast(caiLiaoList_, id);
}

void CaiLiaoManager::changeCaiLiao(int id, int delta) {
  // An id without a record changes nothing, unlike getCaiLiao, which answers with another
  // ingredient.
  if (CAILIAO_PRO* ingredient = findRecord(caiLiaoList_, id)) ingredient->num = changedStock(ingredient->num, delta);
}

std::vector<ZHIZUO_PRO> CaiLiaoManager::getZhiZuoCaiLiao() const {
  const Recipe* recipe = std::ranges::find(kRecipes, dishes().getZhiZuoCai(), &Recipe::dish);
  if (recipe == std::end(kRecipes)) return {};
  // Stops at the first zero amount: dish 1 gives a single entry of 20 potatoes, while dish 2 uses
  // all four places and runs to the end of the array.
  return {std::begin(recipe->cost), std::ranges::find(recipe->cost, 0, &ZHIZUO_PRO::amount)};
}

void CaiLiaoManager::addZhiZuo() {
  // For dish 4 this takes 10 shrimp, 10 lettuce and 20 eggs; the stock is saved once, after the
  // whole cost is taken.
  for (const ZHIZUO_PRO& entry : getZhiZuoCaiLiao()) changeCaiLiao(entry.caiLiaoId, -entry.amount);
  saves().writeLocal_CaiLiao();
}

}  // namespace game

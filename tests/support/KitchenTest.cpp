/*
 * Starts cooking tests from a known stock of ingredients and finds what was used by comparing the
 * store with it.
 */
#include "support/KitchenTest.h"

#include "management/restaurant/CaiManager.h"
#include "state/Archive.h"

namespace game {
namespace {

constexpr int kIngredients = 17;

}  // namespace

void KitchenTest::startCooking(int dish, const Store::Values& presets) {
  for (int id = 1; id <= kIngredients; ++id) options.presets[recordKey("cailiao", id, "_num")] = kStartingStock;
  launchInto(SCENE_DITU, presets);
  // The dish is chosen before its scene is entered.
  dishes().chooseDish(dish);
  goTo(dishes().getCai(dish).scene);
}

std::map<int, int> KitchenTest::spent() {
  std::map<int, int> gone;
  for (int id = 1; id <= kIngredients; ++id) {
    // With 47 left of 50 the entry is 3; untouched ingredients get none.
    if (const int left = saved(recordKey("cailiao", id, "_num")); left != kStartingStock)
      gone[id] = kStartingStock - left;
  }
  return gone;
}

}  // namespace game

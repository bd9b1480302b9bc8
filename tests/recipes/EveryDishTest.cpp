// The robot cooks each dish by touch: undisturbed, in other windows, and with the monkey getting in its way.
// ZESTMOOR_SEEDS=200 runs the monkey with that many seeds instead of the usual few.
#include <random>

#include "robot/Monkey.h"
#include "state/Archive.h"
#include "support/KitchenTest.h"

namespace game {
namespace {

struct Dish {
  const char* name;
  int id;
  std::map<int, int> cost;  ///< By ingredient id.
};

void PrintTo(const Dish& dish, std::ostream* out) {
  *out << dish.name;
}

const Dish kDishes[] = {
    {"ButterPotato", 1, {{1, 20}}},
    {"PotatoSalad", 2, {{1, 10}, {2, 10}, {3, 10}, {10, 10}}},
    {"FriedFish", 5, {{8, 10}}},
    {"CurryChicken", 3, {{1, 10}, {3, 10}, {5, 10}, {9, 15}}},
    {"FriedShrimp", 4, {{4, 10}, {6, 10}, {10, 20}}},
    {"Burger", 6, {{5, 10}, {10, 20}, {11, 15}, {13, 15}}},
    {"Steak", 7, {{3, 10}, {5, 10}, {7, 10}, {12, 15}}},
    {"AppleJuice", 8, {{14, 10}}},
    {"OrangeJuice", 9, {{15, 10}}},
    {"StrawberryJuice", 10, {{16, 10}}},
    {"GrapeJuice", 11, {{17, 10}}},
};

/// Seed 0 leaves the monkey out.
class EveryDish : public KitchenTest, public testing::WithParamInterface<std::tuple<Dish, int>> {};

bool isServed() {
  return findByClass("ZhiZuoJiaBeiView") != nullptr;
}

void cookWithMonkey(unsigned seed) {
  std::mt19937 random(seed);
  const MonkeyOptions staysInKitchen{.pressesBack = false, .avoids = {"queren", "chognzhi", "jixu", "shipin"}};
  for (int round = 0; round < 2000 && !isServed(); ++round) {
    playMonkey(random(), 0.2 + static_cast<double>(random() % 25) / 10, staysInKitchen);
    // The monkey may spoil the dish, so now and then the robot is given the time to finish a step in peace.
    const bool inPeace = random() % 4 == 0;
    cookUntil([inPeace, from = currentMoment().step, until = framesPlayed() + static_cast<int>(random() % 60)] {
      return isServed() || (inPeace ? currentMoment().step != from : framesPlayed() > until);
    });
  }
}

TEST_P(EveryDish, IsBookedExactlyOnce) {
  const auto& [dish, seed] = GetParam();
  constexpr Size kWindows[] = {{1210, 680}, {1024, 768}, {2340, 1080}};
  options.size = kWindows[seed % 3];
  options.language = seed % 2 == 0 ? "en-US" : "zh-CN";
  startCooking(dish.id);
  if (seed != 0) cookWithMonkey(seed);
  cookDish();
  wait(5);
  EXPECT_EQ(spent(), dish.cost);
  EXPECT_EQ(saved(recordKey("cai", dish.id, "_num")), 5);
  EXPECT_EQ(saved(recordKey("cai", dish.id, "_zhizuo")), 1);
  EXPECT_THAT(app().audio.looping, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cooking, EveryDish,
                         testing::Combine(testing::ValuesIn(kDishes), testing::Range(0, monkeySeeds() + 1)),
                         [](const auto& test) {
                           return std::get<0>(test.param).name + ("Seed" + std::to_string(std::get<1>(test.param)));
                         });

}  // namespace
}  // namespace game

// The monkey is let loose on the whole game, from many saves and scenes. The robot takes over now and then, which
// carries the monkey to places it would not find, and has to get the restaurant going again in the end.
// ZESTMOOR_MONKEYS=200 ZESTMOOR_MONKEY_SECONDS=180 is ten hours of it.
#include "robot/Monkey.h"

#include <random>

#include "management/restaurant/CaiManager.h"
#include "robot/Effort.h"
#include "robot/Owner.h"
#include "state/Archive.h"
#include "support/GameTest.h"
#include "support/SavedGroups.h"

namespace game {
namespace {

/// Four saves from the tutorial, the four places, and the eight kitchens.
constexpr int kStarts = 16;

class LooseMonkey : public GameTest, public testing::WithParamInterface<int> {
 protected:
  int below(int limit) { return static_cast<int>(random_() % limit); }
  template <class T>
  T oneOf(std::initializer_list<T> choices) {
    return choices.begin()[below(static_cast<int>(choices.size()))];
  }

  /// A save that play could have led to.
  Store::Values advancedSave(int level) {
    constexpr int kDishesPerLevel[] = {5, 10, 30, 50, 60, 80, 1};
    Store::Values save{{"dengji", level},
                       {"liaoli", oneOf({0, kDishesPerLevel[level] - 1})},
                       {"jinbi", oneOf({0, 400, 20'000})},
                       {"zhongzhi_xinshou", oneOf({40, 42})},
                       {"caidan_xinshou", level <= 1 ? 43 : 47},
                       {"muchang_xinshou", oneOf({48, 50})},
                       {"muchang5_open", level >= 2}};
    for (int id = 1; id <= 17; ++id) save[recordKey("cailiao", id, "_num")] = oneOf({0, 20, 40, 99});
    for (int id = 1; id <= 11; ++id) {
      save[recordKey("cai", id, "_num")] = oneOf({0, 1, 5, 99});
      save[recordKey("cai", id, "_zhizuo")] = oneOf({0, 2, 2});
    }
    return save;
  }

  void start(int seed) {
    options.clock += seed;
    options.size = oneOf<Size>({{1210, 680}, {1024, 768}, {2340, 1080}});
    options.language = oneOf({"en-US", "zh-CN", "ar-EG"});
    const int turn = seed % kStarts;
    if (turn < 4) {
      options.presets["xinshou"] = std::array{0, 10, 33, 36}[turn];
      launch();
    } else if (turn < 8) {
      launchInto(static_cast<CURRENTSCENE>(SCENE_CANTING + turn - 4), advancedSave(below(7)));
    } else {
      const CAI_PRO dish = dishes().getCai(turn < kStarts - 1 ? turn - 7 : 8 + below(4));  // The juices share a scene.
      launchInto(SCENE_DITU, advancedSave(dish.unlockLevel + below(2)));
      dishes().chooseDish(dish.id);
      goTo(dish.scene);
    }
  }

  /// Whatever changed has been saved already, so saving everything changes nothing.
  static void expectAllSaved() {
    const Store::Values before = ports().store->values();
    for (const auto& [key, value] : writeEveryGroup()) EXPECT_TRUE(before.at(key) == value) << key << " was not saved";
  }

 private:
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(LooseMonkey, LeavesAGameThatIsSavedAndCanBePlayedOn) {
  start(GetParam());
  writeEveryGroup();
  Owner owner;
  std::map<int, int> secondsByScene;
  for (int left = effort("ZESTMOOR_MONKEY_SECONDS", 30); left > 0;) {
    const int seconds = std::min(left, 1 + below(6));
    left -= seconds;
    secondsByScene[currentScene()] += seconds;
    playMonkey(below(1'000'000), seconds);
    expectAllSaved();
    if (below(20) == 0) app().away(oneOf({5, 200, 90'000, -100}));
    const int until = framesPlayed() + oneOf({0, 1, 1, 100, 900});
    owner.playUntil([&] { return framesPlayed() >= until; });
  }
  for (const auto& [scene, seconds] : secondsByScene) RecordProperty("secondsInScene" + std::to_string(scene), seconds);

  // Two, since the tutorial has one customer served on the way.
  owner.playUntil([&owner, goal = owner.served() + 2] { return owner.served() >= goal; });
  expectAllSaved();
  EXPECT_EQ(saved("xinshou"), 39);
  EXPECT_THAT(app().audio.looping, testing::IsEmpty());
  EXPECT_TRUE(EffectLayer::getInstance()->isShown());
  RecordProperty("secondsPlayed", static_cast<int>(app().clock.secondsPlayed()));
}

INSTANTIATE_TEST_SUITE_P(Seed, LooseMonkey, testing::Range(0, effort("ZESTMOOR_MONKEYS", kStarts)));

}  // namespace
}  // namespace game

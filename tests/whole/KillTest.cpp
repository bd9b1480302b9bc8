// The game is killed while the robot plays, again and again on one save, whose books must balance every time.
// ZESTMOOR_KILLS=200 is the long form.
#include <sys/wait.h>

#include <random>

#include "management/farm/NongChangManager.h"
#include "management/ranch/MuChangManager.h"
#include "management/restaurant/CaiLiaoManager.h"
#include "management/restaurant/CaiManager.h"
#include "platform/desktop/SqliteStore.h"
#include "robot/Effort.h"
#include "robot/Owner.h"
#include "state/Archive.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Counters that start this far below their goals never reach them, and so go on counting.
constexpr int kFarOff = -1'000'000;
constexpr int kGold = 1'000'000;
constexpr int kTimesCookedBefore = 2;

/// Level 5 with an empty larder, and every dish ready for the quick way of making it.
Store::Values openingBooks() {
  Store::Values save{{"xinshou", 39},         {"zhongzhi_xinshou", 42}, {"caidan_xinshou", 47},
                     {"muchang_xinshou", 50}, {"muchang5_open", true},  {"dengji", 5},
                     {"liaoli", kFarOff},     {"jinbi", kGold}};
  for (int id = 1; id <= 8; ++id) save[recordKey("chengjiu", id, "_num1")] = kFarOff;
  for (int id = 1; id <= 11; ++id) save[recordKey("cai", id, "_zhizuo")] = kTimesCookedBefore;
  for (int id = 1; id <= 17; ++id) save[recordKey("cailiao", id, "_num")] = 0;
  return save;
}

/// What a save says has happened since the opening. Each thing is booked in several places, which have to agree.
/// The managers are asked only for prices and recipes.
class Books {
 public:
  explicit Books(const Store& save) : save_(save) {
    for (int id = 1; id <= 17; ++id) grown_[id] = number(recordKey("cailiao", id, "_num"));
    addDishes();
    addLand(farm(), "nongchang", "_zhongzi", 10);
    addLand(ranch(), "muchang", "_dongwu", 7);
  }

  void expectBalanced() const {
    EXPECT_EQ(counted(1), cooked) << "dishes cooked";
    EXPECT_EQ(number("liaoli") - kFarOff, served) << "portions served";
    EXPECT_EQ((counted(2) + counted(3)) * 10, yield) << "what was planted is growing, in stock or cooked";
    EXPECT_EQ(counted(5) + counted(6), improvements) << "plots and pens bought or upgraded";
    EXPECT_EQ(counted(8), spent_) << "gold spent";
  }
  /// Gold that came from nowhere. A customer who was still eating never pays, so this only ever falls.
  int windfall() const { return number("jinbi") - (kGold - spent_ + earned_); }

  int cooked = 0;
  int served = 0;
  int yield = 0;
  int improvements = 0;

 private:
  int number(const std::string& key, int fallback = 0) const { return save_.get(key, fallback); }
  int counted(int achievement) const { return number(recordKey("chengjiu", achievement, "_num1")) - kFarOff; }

  void addDishes() {
    const int chosen = dishes().getZhiZuoCai();
    for (int id = 1; id <= 11; ++id) {
      const int times = number(recordKey("cai", id, "_zhizuo")) - kTimesCookedBefore;
      const int gone = times * 5 - number(recordKey("cai", id, "_num"));
      cooked += times;
      served += gone;
      earned_ += gone * dishes().getCai(id).price;
      dishes().setZhiZuoCai(id);
      for (const ZHIZUO_PRO& cost : ingredients().getZhiZuoCaiLiao()) grown_[cost.caiLiaoId] += times * cost.amount;
    }
    dishes().setZhiZuoCai(chosen);
  }

  void addLand(const LandManager& manager, const char* prefix, const char* kindSuffix, int kinds) {
    for (const Land& land : manager.lands()) {
      const int kind = number(recordKey(prefix, land.id, kindSuffix));
      if (kind != 0) grown_[manager.produce(kind).ingredient] += 10;
      const int level = number(recordKey(prefix, land.id, "_dengji"), 1);
      const bool bought = land.jieSuoJiaGe > 0 && save_.get(recordKey(prefix, land.id, "_open"), false);
      improvements += level - 1 + (bought ? 1 : 0);
      spent_ +=
          (bought ? land.jieSuoJiaGe : 0) + (level > 1 ? land.shengJiJiaGe1 : 0) + (level > 2 ? land.shengJiJiaGe2 : 0);
    }
    for (int kind = 1; kind <= kinds; ++kind) {
      const Produce produce = manager.produce(kind);
      yield += grown_[produce.ingredient];
      spent_ += grown_[produce.ingredient] / 10 * produce.price;
    }
  }

  const Store& save_;
  std::map<int, int> grown_;
  int spent_ = 0;
  int earned_ = 0;
};

/// Stands in front of the store and tells when a change is about to be committed.
class WatchedStore : public Store {
 public:
  explicit WatchedStore(std::function<void()> beforeCommit)
      : store_(*std::exchange(ports().store, this)), beforeCommit_(std::move(beforeCommit)) {}

  const Values& values() const override { return store_.values(); }
  void set(const std::string& key, Value value) override {
    changed_ = true;
    store_.set(key, std::move(value));
  }
  void commit() override {
    if (std::exchange(changed_, false)) beforeCommit_();
    store_.commit();
  }

 private:
  Store& store_;
  std::function<void()> beforeCommit_;
  bool changed_ = false;
};

class Killed : public GameTest {
 protected:
  /// Plays until it is killed, and audits all that it commits. After `frames` it asks for the blow through the pipe,
  /// if it is `aimed` just as a commit begins.
  [[noreturn]] void playToDeath(int frames, bool aimed, int pipe) {
    const auto askForBlow = [&] {
      if (framesPlayed() >= frames && pipe >= 0) close(std::exchange(pipe, -1));
    };
    try {
      launch();
      const WatchedStore watched([&] {
        Books(*ports().store).expectBalanced();
        if (HasFailure()) throw Stuck("the books do not balance");
        askForBlow();
      });
      changeScene(SCENE_CANTING);
      Owner().playUntil([&] {
        if (!aimed) askForBlow();
        return false;
      });
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    _exit(1);
  }
};

TEST_F(Killed, TheSaveHoldsNothingHalfBooked) {
  std::minstd_rand random;
  options.presets = openingBooks();
  int windfall = 0;
  const int kills = effort("ZESTMOOR_KILLS", 8);
  for (int round = 1; round <= kills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    const int frames = 200 + static_cast<int>(random() % 4000);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) playToDeath(frames, round % 2 == 0, ends[1]);
    close(ends[1]);
    char nothing = 0;
    EXPECT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    usleep(random() % 500);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";

    const platform::SqliteStore save(options.saveFolder, [](const std::string& trouble) { ADD_FAILURE() << trouble; });
    const Books books(save);
    books.expectBalanced();
    ASSERT_LE(books.windfall(), windfall);
    windfall = books.windfall();
    if (round == kills) {
      EXPECT_GT(std::min({books.cooked, books.served, books.yield, books.improvements}), 0) << "too little happened";
    }
    options.presets.clear();
    options.clock += 600;
  }
}

}  // namespace
}  // namespace game

/*
 * Checks SqliteStore on real files in a temporary folder, mostly by writing through one store and
 * reading back through another opened later. In between come the troubles a save must survive: a
 * kill in mid-write, a spoiled file, a write limit and a read-only folder. The stores opened
 * through the fixture report to one shared list, so a test can name exactly which complaints were
 * raised. The last test holds the folder open and starts the game itself on it.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>
#include <utility>

#include "platform/desktop/SqliteStore.h"
#include "support/GameTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveFile : public testing::Test {
 protected:
  SqliteStore open() {
    return {folder.path(), [this](const std::string& message) { messages.push_back(message); }};
  }
  // The store is destroyed on return, so one call is one complete session. The damage test relies
  // on that to make two sessions out of two calls.
  void playUntilGoldIs(int gold) {
    SqliteStore store = open();
    store.set("gold", gold);
    store.commit();
  }
  fs::path save() const { return folder.path() / SqliteStore::kSaveFile; }

  TemporaryFolder folder;
  std::vector<std::string> messages;
};

TEST_F(SaveFile, KeepsEachValueWithItsType) {
  const engine::Store::Values values{{"flag", true}, {"number", -7}, {"text", "7 餐"}, {"empty", ""}};
  {
    SqliteStore store = open();
    for (const auto& [key, value] : values) store.set(key, value);
    store.commit();
    // Set after the last commit, so closing the store must drop it. The comparison below covers
    // the whole map and would fail on this extra key.
    store.set("never committed", 1);
  }
  EXPECT_EQ(open().values(), values);
  // The value was stored as a bool, so asking for an int gives the fallback 5 and not a converted
  // 1.
  EXPECT_EQ(open().get("flag", 5), 5);
  EXPECT_THAT(messages, ElementsAre());
}

TEST_F(SaveFile, KilledAtRandomItHoldsOneWholeFrame) {
  constexpr int kKeys = 30;
  std::minstd_rand random;
  int lastFrame = 0;
  for (int round = 0; round < 60; ++round) {
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t child = fork();
    if (child == 0) {
      SqliteStore store = open();
      for (int frame = store.get("0", 0) + 1;; ++frame) {
        // One commit gives all 30 keys the same number, so a half-written frame would show up as
        // keys that differ.
        for (int key = 0; key < kKeys; ++key) store.set(std::to_string(key), frame);
        store.commit();
        // Closing the write end tells the parent that the first frame is committed. Later passes
        // get -1, so close() merely fails and cannot hit a descriptor number that has been reused
        // since.
        close(std::exchange(committed[1], -1));
      }
    }
    // Every other kill waits for the first commit; the rest may strike while the store is being opened.
    close(committed[1]);
    // read() returns 0 once no write end is left open, which is why the parent had to close its
    // own first. Even rounds skip the read by short circuit.
    char nothing = 0;
    ASSERT_TRUE(round % 2 == 0 || read(committed[0], &nothing, 1) == 0);
    close(committed[0]);
    usleep(random() % 20'000);
    kill(child, SIGKILL);
    // The child must be gone, along with the files it held open, before the folder is opened
    // again.
    waitpid(child, nullptr, 0);
    const SqliteStore store = open();
    // Equality is allowed because a child killed before its first commit adds no frame.
    ASSERT_GE(store.get("0", 0), lastFrame);
    lastFrame = store.get("0", 0);
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.get(std::to_string(key), 0), lastFrame);
  }
  // The 30 odd rounds wait for a commit, and a commit raises the frame by at least one, so 30 is
  // the least possible.
  EXPECT_GE(lastFrame, 30);
  EXPECT_THAT(messages, ElementsAre());
}

TEST_F(SaveFile, ADamagedOneIsSetAsideForTheLastGoodCopy) {
  const std::function<void()> damages[] = {
      [this] { std::ofstream(save()) << std::string(9000, 'x'); },
      [this] { fs::resize_file(save(), fs::file_size(save()) / 2); },
      [this] { fs::resize_file(save(), 0); },
  };
  int round = 0;
  for (const auto& damage : damages) {
    // Two sessions give the copy and the save different values: in round 2 the spoiled save held
    // 999 while the copy still holds 2, so reading 2 proves where it came from.
    playUntilGoldIs(++round);
    playUntilGoldIs(999);
    damage();
    const std::uintmax_t damagedSize = fs::file_size(save());
    messages.clear();
    EXPECT_EQ(open().get("gold", 0), round);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("damaged")));
    // The suffix counts up from 1 over the three rounds, and the unchanged size shows that the
    // spoiled file was kept as it was.
    EXPECT_EQ(fs::file_size(save().string() + ".damaged-" + std::to_string(round)), damagedSize);
  }
}

TEST_F(SaveFile, AFullDiskIsReportedOnceAndWhatWasMissedIsSavedLater) {
  {
    SqliteStore store = open();
    // Writing past the limit raises SIGXFSZ, which would end the test process. Ignored, it leaves
    // the write to fail with an error. The hard limit stays infinite so that the soft one can be
    // raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int gold = 1; gold <= 3; ++gold) {
      store.set("gold", gold);
      store.commit();
    }
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Only "day" changes here, yet this commit must also carry the gold of 3 that the failed ones
    // could not write.
    store.set("day", 1);
    store.commit();
  }
  EXPECT_THAT(messages, ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_EQ(open().get("gold", 0), 3);
}

TEST_F(SaveFile, InAReadOnlyFolderItIsStillReadAndPlayGoesOn) {
  playUntilGoldIs(5);
  fs::permissions(save(), static_cast<fs::perms>(0444));
  fs::permissions(folder.path(), static_cast<fs::perms>(0555));
  constexpr uid_t kNobody = 65534;
  const bool isRoot = geteuid() == 0;  // Whom permissions do not bind.
  // Root could write despite the modes, so the effective user changes for the test. This comes
  // after the permissions are set, because the new user does not own the files, and is undone
  // before they are restored.
  ASSERT_TRUE(!isRoot || seteuid(kNobody) == 0);
  {
    SqliteStore store = open();
    EXPECT_EQ(store.get("gold", 0), 5);
    store.set("gold", 6);
    store.commit();
    EXPECT_EQ(store.get("gold", 0), 6);
  }
  ASSERT_TRUE(!isRoot || seteuid(0) == 0);
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_THAT(messages, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(SaveFile, ASecondInstanceIsRefused) {
  const SqliteStore first = open();
  // The store above has to stay alive while the command runs, since it is what occupies the
  // folder.
  const auto [exitCode, output] = game::runCommand("./zestmoor --save-dir " + folder.path().string());
  EXPECT_EQ(exitCode, 1);
  EXPECT_THAT(output, HasSubstr("already playing"));
}

}  // namespace
}  // namespace platform

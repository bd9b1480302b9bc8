// The real program in a real window, played with a real mouse pointer.
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/desktop/Launch.h"
#include "support/CloseButton.h"
#include "support/GameTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Tries again and again, for as long as a very busy machine could need.
bool eventually(const std::function<bool()>& attempt) {
  const auto deadline = std::chrono::steady_clock::now() + 150s;
  while (!attempt()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(200ms);
  }
  return true;
}

/// A program that runs beside the test and does not outlive it.
class Process {
 public:
  explicit Process(const std::string& command) : id_(fork()) {
    if (id_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (hasEnded()) return;
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

  bool hasEnded() { return ended_ = ended_ || waitpid(id_, &status_, WNOHANG) == id_; }
  /// As `waitpid` gives it: 0 only for the exit code 0.
  int status() const { return status_; }

 private:
  pid_t id_;
  int status_ = -1;
  bool ended_ = false;
};

/// Reads a copy of the save, since the game holds the save itself.
int savedTutorialIndex(const fs::path& save) {
  const platform::TemporaryFolder copy;
  std::error_code ignored;
  fs::copy(save, copy.path(), ignored);
  return platform::SqliteStore(copy.path(), [](const std::string&) {}).get("xinshou", 0);
}

TEST(Window, IsResizedPlayedIntoTheWarehouseAndClosed) {
  const platform::TemporaryFolder folder;
  const std::string numberFile = folder.path() / "display";
  const std::string save = folder.path() / "save";
  const Process server("Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>" + numberFile);
  std::string display;
  ASSERT_TRUE(eventually([&] { return std::getline(std::ifstream(numberFile), display).good(); }));
  display = ":" + display;
  const auto xdotool = [&display](const std::string& words) {
    return runCommand("DISPLAY=" + display + " xdotool " + words);
  };

  // There is no sound device. The graphics driver's own leaks would drown ours.
  Process game("env DISPLAY=" + display + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 " +
               "LP_NUM_THREADS=1 LC_ALL=C '" + (platform::findResources().parent_path() / "zestmoor").string() +
               "' --save-dir " + save);
  std::string window;
  ASSERT_TRUE(eventually([&] {
    const auto [exitCode, output] = xdotool("search --onlyvisible --name Zestmoor");
    window = output.substr(0, output.find('\n'));
    return exitCode == 0 || game.hasEnded();
  }));

  // A third of the size, with a bar of 150 above and below: clicks land only if they are mapped as the picture is.
  const auto click = [&](int x, int y) {
    xdotool("windowsize " + window + " 403 527 mousemove --window " + window + " " + std::to_string(x / 3) + " " +
            std::to_string(150 + (680 - y) / 3) + " click 1");
  };
  // Start, the first plate and Cook all lie under one point, and the shelf's potatoes under another. The first thing
  // that the tutorial saves is the press on Cook, which is in the warehouse and shows once the potatoes are ticked.
  ASSERT_TRUE(eventually([&] {
    click(540, 60);
    click(171, 512);
    return game.hasEnded() || savedTutorialIndex(save) == 10;
  }));
  ASSERT_FALSE(game.hasEnded()) << "status " << game.status();

  ASSERT_TRUE(pressCloseButton(display, std::stoul(window)));
  ASSERT_TRUE(eventually([&game] { return game.hasEnded(); }));
  EXPECT_EQ(game.status(), 0);
  EXPECT_EQ(savedTutorialIndex(save), 10);
}

}  // namespace
}  // namespace game

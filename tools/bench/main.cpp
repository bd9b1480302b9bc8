// Plays the busiest scenes headless and prints one "name value" line a figure. README.md says what each must stay
// under.
#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>

#include "ads/promotion/KWAppView.h"
#include "ads/server/KWAppManager.h"
#include "app/LanguageViews.h"
#include "app/RootLayers.h"
#include "bench/AppServer.h"
#include "bench/TapRenderer.h"
#include "engine/Ports.h"
#include "engine/ports/ImageCodec.h"
#include "kitchen/minigames/PeelingViews.h"
#include "kitchen/minigames/YangCongPiView.h"
#include "kitchen/popups/ZhiZuoFanHuiView.h"
#include "kitchen/popups/ZhiZuoJiaBeiView.h"
#include "management/economy/ChongZhiView.h"
#include "management/economy/CunQianGuanView.h"
#include "management/economy/GouMaiView.h"
#include "management/progress/ChengJiuView.h"
#include "management/progress/RenWuView.h"
#include "management/restaurant/CaiDanView.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/ZhuangXiuView.h"
#include "platform/headless/HeadlessGame.h"
#include "robot/Cook.h"
#include "robot/Monkey.h"
#include "state/Archive.h"

namespace bench {
namespace {

using namespace game;
using Mode = TapRenderer::Mode;

// Dish ids run from 1 through this number, and loops over the dishes include the last one.
constexpr int kDishes = 11;
// `soakGrowth` picks from this array with `% 4`, so that number has to change together with the
// length here.
constexpr CURRENTSCENE kManagementScenes[] = {SCENE_CANTING, SCENE_CANGKU, SCENE_MUCHANG, SCENE_NONGCHANG};

bool verbose = false;

// Runs the work once on the calling thread. The steady clock keeps a change of the system's time
// out of the result.
double milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Hands the value back unchanged so that callers can report and compare in one expression. It uses
// standard error to keep standard output down to the figures.
double report(const std::string& what, double value) {
  if (verbose) std::cerr << "  " << what << ' ' << value << '\n';
  return value;
}

// The flush matters in the `--one-frame` child: its output is a pipe, and `firstFrame` stops its
// clock at the first byte that arrives.
void print(const char* name, double value) {
  std::printf("%s %.3f\n", name, value);
  std::fflush(stdout);
}

/// A late game: everything unlocked, every plot and pen in use, every dish in stock.
platform::HeadlessOptions busySave(const std::filesystem::path& folder) {
  platform::HeadlessOptions options{.saveFolder = folder};
  Store::Values& save = options.presets;
  save = {{"xinshou", 39}, {"zhongzhi_xinshou", 42}, {"caidan_xinshou", 47}, {"muchang_xinshou", 50},
          {"dengji", 5},   {"jinbi", 1'000'000}};
  for (int id = 1; id <= kDishes; ++id) save[recordKey("cai", id, "_num")] = 50;
  for (int id = 1; id <= 6; ++id) {
    save[recordKey("nongchang", id, "_open")] = save[recordKey("muchang", id, "_open")] = true;
    // Each entry stores its own id, so the six of a kind all differ.
    save[recordKey("nongchang", id, "_zhongzi")] = save[recordKey("muchang", id, "_dongwu")] = id;
  }
  return options;
}

// Outside Draw mode the tap still passes texture creation to the real renderer, so loading is
// timed while the drawing is left out.
void wholeFrame() {
  director().update();
  director().draw();
}

// Frames run back to back without sleeping, 60 for a second of game time: 3.2 seconds is 192
// frames.
double slowestFrame(double seconds) {
  double slowest = 0;
  for (int i = 0; i < seconds * 60; ++i) slowest = std::max(slowest, milliseconds(wholeFrame));
  return slowest;
}

/// Enters a scene, or with a dish id its kitchen, and returns the slowest frame: the one that builds and loads it.
double enter(CURRENTSCENE scene, int dish = 0) {
  dishes().chooseDish(dish);
  // With a dish id the `scene` argument is ignored, because the dish's own record names its
  // kitchen. Callers then pass SCENE_NONE.
  changeScene(dish == 0 ? scene : dishes().getCai(dish).scene);
  return slowestFrame(3.2);
}

double sceneBuild() {
  double worst = report("title", enter(SCENE_HOME));
  for (const CURRENTSCENE scene : kManagementScenes) worst = std::max(worst, report("scene", enter(scene)));
  for (int dish = 1; dish <= kDishes; ++dish) worst = std::max(worst, report("dish", enter(SCENE_NONE, dish)));
  return worst;
}

/// The slowest frame from the tap until the popup stands, with nothing of it loaded before.
template <class Popup>
double openCold() {
  // Pictures shared with the scene or an earlier popup would otherwise still be in memory and hide
  // the cost of loading.
  assets().purge();
  Popup* popup = nullptr;
  // Opening and the first whole frame are timed as one, since the player waits for both after the
  // tap.
  const double first = milliseconds([&popup] {
    popup = openPopup<Popup>();
    wholeFrame();
  });
  // The class name has to be read before the popup is removed below.
  const double slowest = report(robot::className(*popup), std::max(first, slowestFrame(0.7)));
  popup->removeFromParent();
  slowestFrame(0.1);
  return slowest;
}

double popupOpen() {
  enter(SCENE_CANTING);
  // `enter` has just passed 0 to `chooseDish`, so a dish is chosen again for the cooking popups,
  // which open over this scene too.
  dishes().chooseDish(1);
  return std::max({openCold<CaiDanView>(), openCold<RenWuView>(), openCold<ChengJiuView>(), openCold<ZhuangXiuView>(),
                   openCold<ChongZhiView>(), openCold<CunQianGuanView>(), openCold<GouMaiView>(),
                   openCold<LanguageView>(), openCold<TuDouPiView>(), openCold<YangCongPiView>(),
                   openCold<QuXiaoZhiZuoView>(), openCold<ZhiZuoJiaBeiView>()});
}

/// Over a full restaurant, the ranch, the farm and the cooking of every dish.
double updateP99() {
  std::vector<double> frames;
  // Only frames the robot plays are collected. `enter` calls `wholeFrame` directly, which keeps
  // the cost of building a scene out of the percentile.
  robot::playFrame = [&frames] { frames.push_back(milliseconds(wholeFrame)); };
  double worst = 0;
  const auto takeP99 = [&](const char* what) {
    std::ranges::sort(frames);
    // Of 3600 sorted frames this takes index 3564, leaving 35 slower ones. With 100 frames or
    // fewer it is the slowest. An empty list makes `at` throw.
    worst = std::max(worst, report(what, frames.at(frames.size() * 99 / 100)));
    frames.clear();
  };
  for (const CURRENTSCENE scene : kManagementScenes) {
    enter(scene);
    robot::wait(60);
    takeP99("scene");
  }
  for (int dish = 1; dish <= kDishes; ++dish) {
    enter(SCENE_NONE, dish);
    robot::cookDish();
  }
  // The frames of all dishes are pooled into one percentile, while each management scene above
  // gets its own.
  takeP99("kitchen");
  // The hook refers to the local `frames`, so it must not outlive this function.
  robot::playFrame = nullptr;
  return worst;
}

// Compares a whole frame with the bare SDL calls it consists of: 6 ms against a replay of 4 ms
// gives 1.5.
double drawRatio(TapRenderer& tap) {
  double worst = 0;
  for (const CURRENTSCENE scene : kManagementScenes) {
    enter(scene);
    slowestFrame(30);
    std::vector<double> ratios;
    for (int i = 0; i < 41; ++i) {
      tap.mode = Mode::Draw;
      const double whole = milliseconds(wholeFrame);
      tap.mode = Mode::Record;
      // Draws again without an update, so the recorded calls belong to the state that was just
      // timed.
      director().draw();
      ratios.push_back(whole / milliseconds([&tap] { tap.replay(); }));
    }
    // Entering the next scene in Record mode would copy every frame's vertices for nothing.
    tap.mode = Mode::LoadOnly;
    std::ranges::sort(ratios);
    // The median of 41 ratios is at index 20, so a few disturbed frames on either side don't move
    // it.
    worst = std::max(worst, report("scene", ratios[ratios.size() / 2]));
  }
  return worst;
}

/// From starting a new process, with a new save, until it has drawn the logo.
double firstFrame(const std::string& program) {
  FILE* child = nullptr;
  const double elapsed = milliseconds([&] {
    // `exec` replaces the shell with the program. The child prints only after its first frame, so
    // one byte means it has drawn, and EOF means it ended before that.
    child = popen(("exec '" + program + "' --one-frame").c_str(), "r");
    if (!child || std::fgetc(child) == EOF) throw std::runtime_error("cannot start " + program);
  });
  // Waits for the child to exit, outside the timed part, so its shutdown doesn't count.
  pclose(child);
  return elapsed;
}

double residentMegabytes() {
  // Gives freed heap memory back to the system first, or it would be counted as still in use.
  malloc_trim(0);
  double pages = 0;
  // The second number in statm is the resident size, so the first is read and overwritten. With
  // 4096-byte pages, 25600 pages are 100 MB.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The monkey plays every scene in turn. After each hour the memory is read in the same empty scene.
double soakGrowth(platform::HeadlessGame& game, int hours) {
  constexpr int kVisitsPerHour = 30;
  // Updates every frame but draws only one in 20, which shortens the hours of play and still
  // exercises drawing.
  robot::playFrame = [frames = 0]() mutable {
    director().update();
    if (++frames % 20 == 0) director().draw();
  };
  double afterFirstHour = 0;
  double now = 0;
  for (int hour = 1; hour <= hours; ++hour) {
    for (int visit = 0; visit < kVisitsPerHour; ++visit) {
      // Even visits go to a management scene and odd ones to a kitchen: visits 0 to 3 are scene 0,
      // dish 1, scene 1, dish 2. After dish 11 it starts again at 1.
      enter(kManagementScenes[visit / 2 % 4], visit % 2 == 0 ? 0 : visit / 2 % kDishes + 1);
      // A visit lasts 120 seconds, of which `enter` has used 3.2. Seeds run from 30 to 59 in the
      // first hour and from 60 in the second, so none repeats.
      robot::playMonkey(hour * kVisitsPerHour + visit, 3600.0 / kVisitsPerHour - 3.2, {.pressesBack = false});
      // These lists grow with every recorded call and would show up as growth of the game.
      game.audio.played.clear();
      game.host.calls.clear();
    }
    enter(SCENE_DITU);
    enter(SCENE_DITU);  // A video that was still running kept its pictures through the first purge.
    now = report("hour " + std::to_string(hour), residentMegabytes());
    // The first hour is the baseline, so caches that fill once don't count. A run of one hour
    // therefore gives 0.
    if (hour == 1) afterFirstHour = now;
  }
  return now - afterFirstHour;
}

/// A store icon's usual size, in pixels.
constexpr int kServedIcon = 512;

std::string servedIcon(const std::filesystem::path& folder) {
  Image icon(kServedIcon, kServedIcon);
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      // The casts keep the low byte, so the pattern repeats every 256 pixels: x = 300 gives 44.
      icon.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 160};
    }
  }
  const std::filesystem::path file = folder / "icon.png";
  if (!ports().images->savePng(icon, file)) throw std::runtime_error("cannot write " + file.string());
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// The app wall with a whole list: the slowest frame from the tap that opens it until every tile shows its icon.
double appWall(const std::filesystem::path& folder) {
  AppServer server(KWAppManager::kLimit, servedIcon(folder));
  // The server is a local object, so the real port has to be back in place before this function
  // returns.
  Http* const real = std::exchange(ports().http, &server);
  enter(SCENE_DITU);  // Where nothing else asks for apps.
  KWAppView* wall = nullptr;
  double slowest = milliseconds([&wall] {
    wall = openOverScene<KWAppView>();
    wholeFrame();
  });
  // A tile counts only when both it and its icon are shown, and the total must equal the number of
  // apps served.
  const auto everyIconShown = [&wall] {
    int shown = 0;
    for (const Node* row : wall->ui("app").children()) {
      for (const Node* tile : row->at("app").children()) shown += tile->isShown() && tile->at("icon").isShown();
    }
    return shown == KWAppManager::kLimit;
  };
  for (int frame = 0; frame < 60 * 60 && !everyIconShown(); ++frame) {
    slowest = std::max(slowest, milliseconds(wholeFrame));
  }
  if (!everyIconShown()) throw std::runtime_error("the app wall did not fill within a minute");
  slowest = std::max(slowest, slowestFrame(1));
  wall->removeFromParent();
  slowestFrame(0.1);
  ports().http = real;
  return slowest;
}

double peakMegabytes() {
  // Linux gives the peak in kilobytes, for the whole life of the process. That is why `main` asks
  // for it last.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  using namespace bench;
  int hours = 10;
  bool oneFrame = false;
  CLI::App app("Measures Zestmoor's speed and memory.");
  app.add_option("--hours", hours, "Hours of game time for the memory soak")->capture_default_str();
  app.add_flag("--verbose", verbose, "Also prints the figure of each scene and popup, on standard error");
  app.add_flag("--one-frame", oneFrame, "Draws the first frame and ends; the benchmark starts itself this way");
  CLI11_PARSE(app, argc, argv);

  // Declared before the game so that it is destroyed after it, as the save lies in this folder.
  const platform::TemporaryFolder folder;
  platform::HeadlessGame game(busySave(folder.path()));
  game.launch();
  wholeFrame();
  // This is the child's side of `firstFrame`. It ends before the tap is installed, so the real
  // renderer drew the frame.
  if (oneFrame) {
    print("drawn", 1);
    return 0;
  }
  TapRenderer tap(game.renderer(), director().windowSize());
  ports().renderer = &tap;
  print("first_frame_ms", firstFrame(std::filesystem::read_symlink("/proc/self/exe")));
  print("scene_build_max_ms", sceneBuild());
  print("popup_open_max_ms", popupOpen());
  print("update_p99_ms", updateP99());
  print("draw_ratio", drawRatio(tap));
  print("soak_growth_mb", soakGrowth(game, hours));
  print("app_wall_max_ms", appWall(folder.path()));
  print("peak_rss_mb", peakMegabytes());
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zestmoor-bench: " << error.what() << '\n';
  return 1;
}

// The fixture of every test that runs the game or the engine: real resources, a real store, no display.
#pragma once

#include <gmock/gmock.h>

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "engine/Ports.h"
#include "platform/headless/HeadlessGame.h"
#include "robot/Player.h"

namespace game {

using namespace robot;
using platform::HostKind;
using robot::wait;

/// One launch to a process: run tests through ctest, or one at a time with --gtest_filter.
/// A test fails if the game misses a resource.
class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  /// Sets up the ports only.
  void startEngine();
  /// Launches the game with `options`; it stands at the logo.
  void launch();
  /// Launches with all tutorials done and these values stored, and waits until the scene can be touched.
  void launchInto(CURRENTSCENE scene, const Store::Values& presets = {});
  /// The same with the main tutorial at `step`, as if just reached in play: a save holds only its checkpoints.
  void launchAtStep(CURRENTSCENE scene, int step, const Store::Values& presets = {});
  /// Switches scenes and waits for the loading screen to go.
  static void goTo(CURRENTSCENE scene);
  /// Plays `run` in a process of its own, on the same save. Call it before launching, to test a restart.
  void earlierRun(const std::function<void()>& run);

  platform::HeadlessGame& app() { return *app_; }
  template <class T = int>
  static T saved(const std::string& key, T fallback = {}) {
    return ports().store->get(key, fallback);
  }
  int hostCalls(const std::string& method) { return static_cast<int>(std::ranges::count(app().host.calls, method)); }
  int timesPlayed(const std::string& file) { return static_cast<int>(std::ranges::count(app().audio.played, file)); }
  /// With the desktop's host, after a video button was tapped: sits through the video, or closes it early.
  static void watchVideo();
  static void closeVideoEarly();

  platform::HeadlessOptions options;
  std::vector<std::string> expectedMissing;

 private:
  void launchDone(const Store::Values& presets);

  platform::TemporaryFolder folder_;
  std::unique_ptr<platform::HeadlessGame> app_;
};

/// Runs a shell command in the build folder.
struct CommandResult {
  int exitCode;
  std::string output;  ///< Standard output and standard error together.
};
CommandResult runCommand(const std::string& command);

}  // namespace game

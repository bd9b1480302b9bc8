/*
 * Runs one headless game for a test and steers it. Presets are gathered in `options` first,
 * because startEngine() builds the game from them; launch() then starts it and goTo() moves to a
 * scene. Restarts are played by forking before the engine exists, so that parent and child share
 * the save folder but no memory.
 */
#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/Launch.h"
#include "services/XinShouManager.h"

namespace game {

GameTest::GameTest() {
  options.saveFolder = folder_.path();
}

void GameTest::TearDown() {
  EXPECT_EQ(assets().missing(), expectedMissing);
}

void GameTest::startEngine() {
  // The ports are shared by the whole process, so a store that is already set means that a game
  // has run here.
  if (ports().store) throw std::logic_error("the game runs once to a process: use ctest, or filter down to one test");
  app_ = std::make_unique<platform::HeadlessGame>(options);
}

void GameTest::launch() {
  if (!app_) startEngine();
  app_->launch();
}

void GameTest::launchInto(CURRENTSCENE scene, const Store::Values& presets) {
  launchDone(presets);
  goTo(scene);
}

void GameTest::launchAtStep(CURRENTSCENE scene, int step, const Store::Values& presets) {
  launchDone(presets);
  tutorial().setXinShouIndex(step);  // Before the scene's views, which show it.
  goTo(scene);
}

void GameTest::launchDone(const Store::Values& presets) {
  for (const auto& [key, value] : presets) options.presets[key] = value;
  // insert() leaves keys that are there alone: a test that asks for "xinshou" 33 keeps 33 and does
  // not get 39.
  options.presets.insert({{"xinshou", 39}, {"zhongzhi_xinshou", 42}, {"caidan_xinshou", 47}, {"muchang_xinshou", 50}});
  launch();
}

void GameTest::goTo(CURRENTSCENE scene) {
  changeScene(scene);
  ASSERT_TRUE(waitUntil([] { return !isLoading(); }));
}

void GameTest::earlierRun(const std::function<void()>& run) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      run();
      frame();
      TearDown();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // _exit() does not flush, so failure messages could be lost. A normal exit or return would let
    // the child carry on as a second test runner and delete the shared folder.
    std::fflush(nullptr);
    _exit(HasFailure() ? 1 : 0);
  }
  // Stays a failure if waitpid() cannot report anything.
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0) << "the earlier run failed";
}

void GameTest::watchVideo() {
  ASSERT_TRUE(director().scene()->child("host_card")) << "no video is showing";
  wait(3.3);
}

void GameTest::closeVideoEarly() {
  ASSERT_TRUE(director().scene()->child("host_card")) << "no video is showing";
  tap(director().scene()->at("host_card/@0/close"));
  wait(0.3);
}

CommandResult runCommand(const std::string& command) {
  const std::string folder = platform::findResources().parent_path();
  // The brackets make 2>&1 cover the whole command, even one of several parts.
  FILE* pipe = popen(("cd '" + folder + "' && (" + command + ") 2>&1").c_str(), "r");
  std::string output;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace game

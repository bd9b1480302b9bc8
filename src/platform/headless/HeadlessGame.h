// The real game with no display, on a stepped clock at 60 frames a second. One to a process.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Application.h"
#include "engine/ports/Store.h"
#include "platform/headless/Recorders.h"

namespace platform {

class SdlRenderer;
struct SharedPorts;

struct HeadlessOptions {
  std::filesystem::path saveFolder;
  engine::Store::Values presets;  ///< Stored before the start.
  engine::Size size{1210, 680};
  std::string language = "en-US";
  std::string country = "US";
  std::int64_t clock = 1'700'000'000;
  std::string adServer;
  HostKind host = HostKind::Desktop;
  /// Draws through OpenGL if that can be had without a display, which is slower to start but filters as a window does.
  bool smoothShots = false;
};

class HeadlessGame {
 public:
  /// Sets up the ports; the engine can be used from here on.
  explicit HeadlessGame(const HeadlessOptions& options);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;
  ~HeadlessGame();

  void launch();
  /// Goes to the background, lets the wall clock run, and comes back.
  void away(std::int64_t seconds);
  engine::Image shot() const;
  SdlRenderer& renderer() const { return *renderer_; }

  SteppedClock clock;
  RecordingAudio audio;
  RecordingHost host;

 private:
  bool hostReports_;
  std::unique_ptr<SharedPorts> shared_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<engine::Application> application_;
};

/// A fresh folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform

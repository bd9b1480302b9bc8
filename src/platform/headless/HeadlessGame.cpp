/*
 * Runs the game without a visible window, under a clock that can be moved by hand. The constructor
 * makes the ports, hands them to the engine and stores the presets, so that launch finds them
 * already in place. After that a caller can simulate time away and take pictures of the current
 * scene. A helper makes a temporary folder and deletes it again at the end of its life.
 */
#include "platform/headless/HeadlessGame.h"

#include <SDL.h>

#include <iostream>

#include "app/ZestmoorApp.h"
#include "engine/Director.h"
#include "platform/desktop/Launch.h"
#include "platform/desktop/SdlRenderer.h"

namespace platform {
namespace {

using namespace engine;

/// What it opens stays open until the process ends, like the scene whose textures it holds.
SDL_Renderer* openRenderer(Size size, bool smooth) {
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  static SDL_Renderer* renderer = nullptr;
  // Accelerated drawing is tried only for smooth pictures. If the offscreen driver, the window or
  // the renderer cannot be had, the software renderer below steps in.
  if (smooth && SDL_VideoInit("offscreen") == 0) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  if (!renderer) {
    renderer =
        SDL_CreateSoftwareRenderer(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
  }
  return renderer;
}

}  // namespace

// The renderer's opener copies the size and the smooth flag, because it runs at the first drawing,
// when the options may be gone.
HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : clock(options.clock),
      host({options.language, options.country, options.saveFolder / "screenshot.png", nullptr}, options.host),
      hostReports_(options.host == HostKind::Desktop),
      shared_(std::make_unique<SharedPorts>(
          options.saveFolder, options.adServer,
          [](const std::string& message) { std::cerr << "zestmoor: " << message << '\n'; })),
      renderer_(std::make_unique<SdlRenderer>(
          [size = options.size, smooth = options.smoothShots] { return openRenderer(size, smooth); })),
      application_(std::make_unique<game::ZestmoorApp>()) {
  usePorts(*renderer_, audio, host, clock);
  assets().setRoot(findResources());
  director().setWindow(options.size);
  for (const auto& [key, value] : options.presets) shared_->store.set(key, value);
  shared_->store.commit();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::launch() {
  application_->onLaunch();
  if (hostReports_) host.reportStart();
}

// The clock jumps between the two calls, so the application sees the whole gap on its return: 3600
// stands for an hour away without any waiting.
void HeadlessGame::away(std::int64_t seconds) {
  application_->onEnterBackground();
  clock.jump(seconds);
  application_->onEnterForeground();
}

Image HeadlessGame::shot() const {
  // The scene is dereferenced, so there must be one before a picture is taken.
  Image frame = director().capture(*director().scene(), director().windowSize());
  for (Color& pixel : frame.pixels) {  // As a window shows it: on black.
    // A channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100, rounded down.
    const auto dim = [alpha = pixel.a](int channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    pixel = {dim(pixel.r), dim(pixel.g), dim(pixel.b), 255};
  }
  return frame;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zestmoor-XXXXXX";
  // mkdtemp makes the folder and writes its unique name over the six X's, so the pattern holds the
  // real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do. What cannot be deleted stays behind.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform

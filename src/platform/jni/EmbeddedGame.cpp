/*
 * Runs the game without a window: a software renderer paints into a surface in memory, and the
 * host takes the pixels from there. The constructor hands renderer, audio, host and clock to the
 * engine; after that update() advances it and draw() paints one picture.
 */
#include "platform/jni/EmbeddedGame.h"

#include <SDL.h>

#include <iostream>
#include <utility>

#include "engine/Assets.h"
#include "engine/Director.h"

namespace platform {
namespace {

using namespace engine;

SDL_Surface* createSurface(Size size) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // The process is the host's.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height),
                                                        32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface || !surface->pixels) throw std::runtime_error("cannot draw at that size");
  return surface;
}

}  // namespace

EmbeddedGame::EmbeddedGame(JNIEnv& env, const Settings& settings)
    : shared_(settings.saveFolder, settings.adServer,
              [](const std::string& message) { std::cerr << "zestmoor: " << message << '\n'; }),
      surface_(createSurface(settings.size)),
      renderer_([this] { return SDL_CreateSoftwareRenderer(surface_); }),
      host_(env) {
  if (!std::filesystem::is_directory(settings.resources)) {
    throw std::runtime_error("the game's resources are not in " + settings.resources);
  }
  usePorts(renderer_, audio_, host_, clock_);
  assets().setRoot(settings.resources);
  director().setWindow(settings.size);
}

void EmbeddedGame::update(double seconds) {
  // Zero, negative and NaN times all become 0, and a long pause is cut to kLongestFrame.
  clock_.frameSeconds = seconds > 0 ? std::min(seconds, SystemClock::kLongestFrame) : 0;
  director().update();
}

std::span<const jint> EmbeddedGame::draw() {
  director().draw();
  // A view into the surface, not a copy, so the next draw overwrites it. Rows of 32-bit pixels
  // have no padding, so width times height covers the picture.
  return {static_cast<const jint*>(surface_->pixels), static_cast<std::size_t>(surface_->w) * surface_->h};
}

void EmbeddedGame::setInBackground(bool background) {
  // The exchange stores the new state and yields the old one, so a repeated report does nothing.
  if (std::exchange(inBackground_, background) == background) return;
  audio_.setSuspended(background);
  if (!background) return application_.onEnterForeground();
  application_.onEnterBackground();
  shared_.store.commit();  // No frame may ever follow.
}

}  // namespace platform

/*
 * Opens the SDL window and renderer, then runs the game's frames until the director is quitting.
 * Each round handles the waiting events, updates the game and, unless the window is minimized,
 * draws and sleeps until the next frame is due. Mouse and finger positions both become fractions
 * of the window, which toGame turns into the game's own coordinates. inBackground_ ties these
 * together: it stops the drawing, suspends the audio and makes the loop wait for events.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/input/Input.h"
#include "platform/desktop/MixerAudio.h"

namespace platform {
namespace {

using namespace engine;

// Finger ids are masked to 0 or more, so the mouse can never be taken for a finger.
constexpr int kMouseFinger = -1;

[[noreturn]] void failToOpen(const std::string& why) {
  throw std::runtime_error("cannot open a window: " + why);
}

// SDL reads these attributes when it creates a window, so they must be set before that.
void requestFormat(const SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

}  // namespace

DesktopWindow::DesktopWindow(Application& application, Size size) : application_(application) {
  // Otherwise SDL would also report a finger as a mouse, and one touch would reach the game twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());
  // With no display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    failToOpen("there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  requestFormat(application.surfaceFormat());
  window_ = SDL_CreateWindow(application.title(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.width), static_cast<int>(size.height),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Without a window there is no renderer either, so the one check below covers both failures, and
  // SDL_GetError still tells the reason.
  renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer_) failToOpen(SDL_GetError());
  director().setWindow(size);
}

DesktopWindow::~DesktopWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void DesktopWindow::setIcon(const char* file) {
  Image icon = assets().image(file);
  // The surface borrows the icon's pixels, so it must be freed before the image goes. A row takes
  // 4 bytes a pixel: 256 for an icon 64 wide.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void DesktopWindow::run(MixerAudio& audio) {
  using Time = std::chrono::steady_clock;
  auto due = Time::now();
  while (!director().isQuitting()) {
    SDL_Event event;
    // Sleeps in the background until something happens, instead of spinning. The loop below then
    // empties the rest of the queue.
    if (inBackground_ && SDL_WaitEvent(&event) != 0) handle(event, audio);
    while (SDL_PollEvent(&event) != 0) handle(event, audio);
    director().update();
    if (inBackground_) continue;
    director().draw();
    // Whatever the display's rate, the game gets no more frames than it asked for.
    const std::chrono::duration<double> interval(director().frameInterval());
    // With an interval of 16 ms and the last frame due at 100, a frame finished at 105 waits until
    // 116. One finished at 140 makes 140 the new due time: lost time is dropped, not made up by a
    // burst of quick frames.
    due = std::max(due + std::chrono::duration_cast<Time::duration>(interval), Time::now());
    std::this_thread::sleep_until(due);
  }
}

void DesktopWindow::handle(const SDL_Event& event, MixerAudio& audio) {
  if (event.type == SDL_QUIT) {
    director().setQuitting(true);
  } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
    setInBackground(true, audio);
  } else if (event.type == SDL_WINDOWEVENT) {
    // Any other window event while the window is not minimized means it is back. Most such events
    // change nothing, and setInBackground ignores those.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) == 0) setInBackground(false, audio);
  } else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_F11) {
    // Acts on the release, since a held key repeats only its press.
    const bool isFull = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (event.type == SDL_KEYUP) {
    const SDL_Keycode key = event.key.keysym.sym;
    director().input().keyReleased(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back : Key::Other);
  } else {
    handlePointer(event);
  }
}

void DesktopWindow::handlePointer(const SDL_Event& event) {
  Input& input = director().input();
  const auto mouse = [this](int x, int y) {
    int width = 1;
    int height = 1;
    // The mouse is measured in window units, which on a high-density display are not pixels. At x
    // = 400 in a window 800 wide the fraction is 0.5, even if the renderer has 1600 pixels across.
    SDL_GetWindowSize(window_, &width, &height);
    return toGame(static_cast<float>(x) / static_cast<float>(width),
                  static_cast<float>(y) / static_cast<float>(height));
  };
  // Keeps the low 31 bits, so that a 64-bit id fits an int and is not negative.
  const auto finger = [&event] { return static_cast<int>(event.tfinger.fingerId & 0x7fffffff); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchDown(kMouseFinger, mouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchUp(kMouseFinger, mouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Movement counts only while the left button is down, as a finger does not hover.
      if (event.motion.state & SDL_BUTTON_LMASK) input.touchMove(kMouseFinger, mouse(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      return input.touchDown(finger(), toGame(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERMOTION:
      return input.touchMove(finger(), toGame(event.tfinger.x, event.tfinger.y));
    case SDL_FINGERUP:
      return input.touchUp(finger(), toGame(event.tfinger.x, event.tfinger.y));
    default:
      break;
  }
}

void DesktopWindow::setInBackground(bool background, MixerAudio& audio) {
  // Lets the application hear of each change once, however many events report the same state.
  if (background == inBackground_) return;
  inBackground_ = background;
  audio.setSuspended(background);
  if (background) {
    application_.onEnterBackground();
  } else {
    application_.onEnterForeground();
  }
}

// The picture may fill only part of the output, so the position is taken relative to the picture,
// and Y is turned to point up. With a picture 1200 x 900 at (200, 0) in an output of 1600 x 900,
// the fractions (0.5, 0.25) are pixel (800, 225) and become (0.5, 0.75). A point in the margin
// gives fractions outside 0 to 1.
Vec2 DesktopWindow::toGame(float x, float y) const {
  int width = 1;
  int height = 1;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Size screen{static_cast<float>(width), static_cast<float>(height)};
  const Rect picture = director().viewport(screen);
  const Vec2 pixel = screen.at({x, y});
  return director().windowSize().at(
      {(pixel.x - picture.x) / picture.width, (picture.top() - pixel.y) / picture.height});
}

}  // namespace platform

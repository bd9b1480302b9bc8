// The game's window: turns mouse, fingers and keys into the engine's input, and runs the frames.
#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class MixerAudio;

class DesktopWindow {
 public:
  /// Throws std::runtime_error when there is no display.
  DesktopWindow(engine::Application& application, engine::Size size);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow();

  SDL_Renderer* renderer() const { return renderer_; }
  void setIcon(const char* file);
  /// Returns when the window is closed or the game quits.
  void run(MixerAudio& audio);

 private:
  void handle(const SDL_Event& event, MixerAudio& audio);
  void handlePointer(const SDL_Event& event);
  void setInBackground(bool background, MixerAudio& audio);
  /// From fractions of the real window, Y down.
  engine::Vec2 toGame(float x, float y) const;

  engine::Application& application_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool inBackground_ = false;
};

}  // namespace platform

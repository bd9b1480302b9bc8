// The life-cycle callbacks that a game gives the engine.
#pragma once

namespace engine {

struct SurfaceFormat {
  int red, green, blue, alpha, depth, stencil, samples;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual const char* title() const = 0;
  virtual SurfaceFormat surfaceFormat() const = 0;
  virtual bool onLaunch() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

}  // namespace engine

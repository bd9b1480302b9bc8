// The game inside a host app, which brings the frames and the touches and shows the pixels.
#pragma once

#include <span>

#include "app/ZestmoorApp.h"
#include "platform/desktop/Launch.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SystemClock.h"
#include "platform/jni/JniHost.h"

struct SDL_Surface;

namespace platform {

class EmbeddedGame {
 public:
  struct Settings {
    std::string resources;
    std::string saveFolder;
    std::string adServer;
    engine::Size size;
  };

  /// Sets up the ports. Throws when there are no resources or the save is in use.
  EmbeddedGame(JNIEnv& env, const Settings& settings);

  void launch() { application_.onLaunch(); }
  void update(double seconds);
  /// ARGB, row by row from the top.
  std::span<const jint> draw();
  void setInBackground(bool background);

 private:
  /// The real wall clock, with frames as long as the host says.
  struct HostClock : SystemClock {
    double nextFrame(double /*interval*/) override { return frameSeconds; }
    double frameSeconds = 0;
  };

  SharedPorts shared_;
  /// Like its renderer it lasts until the process ends, as does the scene whose textures they hold.
  SDL_Surface* surface_;
  SdlRenderer renderer_;
  MixerAudio audio_;
  JniHost host_;
  HostClock clock_;
  game::ZestmoorApp application_;
  bool inBackground_ = false;
};

}  // namespace platform

// One looping music track and any number of effects. Files are names as `Assets` resolves them.
#pragma once

#include <string>

namespace engine {

class Audio {
 public:
  virtual ~Audio() = default;
  /// Returns an id for `stopEffect`; never 0.
  virtual unsigned playEffect(const std::string& file, bool loop) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void playMusic(const std::string& file) = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine

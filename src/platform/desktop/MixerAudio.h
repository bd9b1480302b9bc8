// The audio port on SDL_mixer. With no sound device it plays nothing and the game runs on.
#pragma once

#include <array>
#include <map>

#include "engine/ports/Audio.h"

struct Mix_Chunk;

namespace platform {

class MixerAudio : public engine::Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;

  unsigned playEffect(const std::string& file, bool loop) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void playMusic(const std::string& file) override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  /// Holds all sound while the game is in the background.
  void setSuspended(bool suspended);

 private:
  bool open_;
  std::map<std::string, Mix_Chunk*> effects_;
  std::array<unsigned, 24> idOnChannel_{};
  unsigned lastId_ = 0;
  void* music_ = nullptr;
  std::string musicFile_;
};

}  // namespace platform

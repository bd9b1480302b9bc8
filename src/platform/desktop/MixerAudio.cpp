/*
 * Plays effects and music through SDL_mixer, looking files up in the engine's assets. Effects are
 * loaded on first use and kept by path until the destructor frees them, while music is held one
 * piece at a time. Each effect request gets a new id, and idOnChannel_ records which id last took
 * a mixer channel, so that stopEffect can turn an id back into a channel. The open_ flag set in
 * the constructor guards the calls into the mixer.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "engine/Assets.h"

namespace platform {

MixerAudio::MixerAudio()
    : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
  if (open_) {
    Mix_AllocateChannels(static_cast<int>(idOnChannel_.size()));
  } else {
    std::cerr << "zestmoor: no sound device, playing silently (" << SDL_GetError() << ")\n";
  }
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  for (const auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
  Mix_FreeMusic(static_cast<Mix_Music*>(music_));
  Mix_CloseAudio();
}

unsigned MixerAudio::playEffect(const std::string& file, bool loop) {
  ++lastId_;
  const std::optional<std::string> path = engine::assets().find(file);
  if (!open_ || !path) return lastId_;
  // A file that fails to load stays in the map as null, so it is not read again and plays nothing.
  const auto [effect, isNew] = effects_.try_emplace(*path);
  if (isNew) effect->second = Mix_LoadWAV(path->c_str());
  // Channel -1 asks for a free one. With all 24 busy the result is -1 and the effect is dropped.
  const int channel = effect->second ? Mix_PlayChannel(-1, effect->second, loop ? -1 : 0) : -1;
  if (channel >= 0) idOnChannel_.at(channel) = lastId_;
  return lastId_;
}

// A channel taken over by a later effect carries the newer id, so an old id cannot stop it.
void MixerAudio::stopEffect(unsigned id) {
  const auto channel = std::ranges::find(idOnChannel_, id);
  if (open_ && channel != idOnChannel_.end()) Mix_HaltChannel(static_cast<int>(channel - idOnChannel_.begin()));
}

void MixerAudio::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void MixerAudio::playMusic(const std::string& file) {
  const std::optional<std::string> path = engine::assets().find(file);
  if (!open_ || !path) return;
  if (*path != musicFile_) {
    Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = Mix_LoadMUS(path->c_str());
    musicFile_ = *path;
  }
  if (music_) Mix_PlayMusic(static_cast<Mix_Music*>(music_), -1);
}

void MixerAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void MixerAudio::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerAudio::setSuspended(bool suspended) {
  if (!open_) return;
  if (suspended) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace platform

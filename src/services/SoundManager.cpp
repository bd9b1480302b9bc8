/*
 * Sends music and effects to the audio port under one sound switch. With the switch off, new
 * effects and loops are not started, but music still starts at volume 0, so switching sound on
 * only has to raise the volume. Running loops are kept with the ids the port returned, which is
 * how a path finds the loop to stop.
 */
#include "services/SoundManager.h"

#include <utility>

#include "engine/Ports.h"
#include "engine/ports/Audio.h"
#include "state/LocalManager.h"

namespace game {

unsigned SoundManager::playEffect(const std::string& path) {
  return soundOn_ ? ports().audio->playEffect(path, false) : 0;
}

void SoundManager::stopEffect(unsigned id) {
  if (id != 0 && soundOn_) ports().audio->stopEffect(id);
}

void SoundManager::playTimeEffect(const std::string& path, float seconds) {
  // The exchange sets the flag and returns its old value, so a call made before the timer clears
  // it ends here.
  if (std::exchange(busy_, true)) return;
  playEffect(path);
  director().scene()->after(seconds, [this] { busy_ = false; });
}

void SoundManager::playLoopEffect(const std::string& path) {
  if (soundOn_) loops_.push_back({path, ports().audio->playEffect(path, true)});
}

void SoundManager::stopLoopEffect(const std::string& path) {
  const auto loop = std::ranges::find(loops_, path, &LOOPEFFECT::path);
  if (loop == loops_.end()) return;
  ports().audio->stopEffect(loop->id);
  loops_.erase(loop);
}

void SoundManager::stopAllLoopEffect() {
  for (const LOOPEFFECT& loop : std::exchange(loops_, {})) ports().audio->stopEffect(loop.id);
}

void SoundManager::stopAllEffect() {
  stopAllLoopEffect();
  ports().audio->stopAllEffects();
}

void SoundManager::playBgSound(const std::string& path) {
  ports().audio->playMusic(path);
  if (!soundOn_) ports().audio->setMusicVolume(0);
}

void SoundManager::stopBgSound() {
  ports().audio->stopMusic();
}

void SoundManager::stopBgSoundAD() {
  if (soundOn_) ports().audio->setMusicVolume(0);
}

void SoundManager::playBgSoundAD() {
  // The end of an ad must not bring the music back for a player who has switched sound off.
  if (soundOn_) ports().audio->setMusicVolume(1);
}

void SoundManager::stopSound() {
  soundOn_ = false;
  // Still works with the switch already off, since it does not test the flag as stopEffect does.
  stopAllEffect();
  ports().audio->setMusicVolume(0);
  saves().writeLocal_Sound();
}

void SoundManager::playSound() {
  soundOn_ = true;
  ports().audio->setMusicVolume(1);
  saves().writeLocal_Sound();
}

}  // namespace game

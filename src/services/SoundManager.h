// The game's door to the audio player: music, effects, loops that are stopped by name, and the sound switch.
#pragma once

#include "framework/Game.h"

namespace game {

struct LOOPEFFECT {
  std::string path;
  unsigned id;
};

class SoundManager : public Singleton<SoundManager> {
 public:
  /// Returns the effect's id, or 0 while sound is off.
  unsigned playEffect(const std::string& path);
  void stopEffect(unsigned id);
  /// For sounds tied to a moving finger: after it, no such sound plays for `seconds`.
  void playTimeEffect(const std::string& path, float seconds = 2);
  void playLoopEffect(const std::string& path);
  /// Stops the oldest loop of that file.
  void stopLoopEffect(const std::string& path);
  void stopAllLoopEffect();
  void stopAllEffect();

  void playClickTool() { playEffect("click_btn.mp3"); }
  /// The tap of buttons, tools and dots.
  void playClickToolDouDou() { playEffect("doudou.mp3"); }
  /// Something comes into view.
  void playAddTool() { playEffect("daojuchuxian.mp3"); }

  void playBgSound(const std::string& path);
  void stopBgSound();
  /// Mutes the music while an ad covers the game, and brings it back.
  void stopBgSoundAD();
  void playBgSoundAD();

  /// The player's switch; these two save it.
  void stopSound();
  void playSound();
  bool getSoundFlag() const { return soundOn_; }
  void setSoundFlag(bool on) { soundOn_ = on; }

 private:
  std::vector<LOOPEFFECT> loops_;
  bool busy_ = false;
  bool soundOn_ = true;
};

inline SoundManager& sounds() {
  return *SoundManager::getInstance();
}

}  // namespace game

// Ports for running without a display: they keep time by the frame and write down what the game asks of them.
#pragma once

#include <map>
#include <vector>

#include "engine/Assets.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Clock.h"
#include "platform/desktop/DesktopHost.h"

namespace platform {

class SteppedClock : public engine::Clock {
 public:
  explicit SteppedClock(std::int64_t start) : start_(start) {}

  std::int64_t now() const override { return start_ + static_cast<std::int64_t>(played_ + 1e-6); }
  double nextFrame(double interval) override {
    played_ += interval;
    return interval;
  }
  /// Moves the wall clock alone, forwards or back.
  void jump(std::int64_t seconds) { start_ += seconds; }
  double secondsPlayed() const { return played_; }

 private:
  std::int64_t start_;
  double played_ = 0;
};

class RecordingAudio : public engine::Audio {
 public:
  std::vector<std::string> played;  ///< Effects and music, in order.
  std::map<unsigned, std::string> looping;
  std::string music;
  float musicVolume = 1;

  unsigned playEffect(const std::string& file, bool loop) override {
    record(file);
    if (loop) looping[lastId_ + 1] = file;
    return ++lastId_;
  }
  void stopEffect(unsigned id) override { looping.erase(id); }
  void stopAllEffects() override { looping.clear(); }
  void playMusic(const std::string& file) override { record(music = file); }
  void stopMusic() override { music.clear(); }
  void setMusicVolume(float volume) override { musicVolume = volume; }

 private:
  void record(const std::string& file) {
    engine::assets().find(file);  // Notes the file if it is missing.
    played.push_back(file);
  }

  unsigned lastId_ = 0;
};

enum class HostKind : std::uint8_t {
  Desktop,  ///< Acts as the desktop's.
  Silent,   ///< Answers questions, but shows and reports nothing by itself.
  Bare,     ///< Has no methods at all.
};

class RecordingHost : public DesktopHost {
 public:
  std::vector<std::string> calls;  ///< Method names, in order.
  std::string lastArgument;
  /// Replaces the answer of single methods; an empty optional takes the method away.
  std::map<std::string, std::optional<std::string>> answers;

  RecordingHost(Settings settings, HostKind kind) : DesktopHost(std::move(settings)), kind_(kind) {}

  std::optional<std::string> call(const std::string& className, const std::string& method, const std::string& signature,
                                  const std::string& argument) override {
    calls.push_back(method);
    if (!argument.empty()) lastArgument = argument;
    if (answers.contains(method)) return answers[method];
    if (kind_ == HostKind::Bare) return std::nullopt;
    return kind_ == HostKind::Silent ? answer(method) : DesktopHost::call(className, method, signature, argument);
  }

 private:
  HostKind kind_;
};

}  // namespace platform

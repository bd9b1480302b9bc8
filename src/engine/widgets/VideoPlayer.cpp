/*
 * Plays a video as a sequence of actions: start it through the host, ask for its state each frame,
 * then report completion. `playing_` links the steps. A refused start leaves it false, so polling
 * ends at once and the listener gets `Completed` without `Started`.
 */
#include "engine/widgets/VideoPlayer.h"

#include <utility>

#include "engine/Ports.h"
#include "engine/actions/Actions.h"
#include "engine/ports/Host.h"
#include "engine/ports/Http.h"

namespace engine {

VideoPlayer::VideoPlayer(std::string hostClass) : hostClass_(std::move(hostClass)) {
  setAnchor({0.5f, 0.5f});
}

void VideoPlayer::play(std::string address, const Listener& listener) {
  const auto start = [this, address = std::move(address), listener] {
    playing_ = isWebAddress(address) && ports().host->call(hostClass_, "playVideo", "(Ljava/lang/String;)V", address);
    if (playing_) listener(*this, Event::Started);
  };
  const auto stillPlaying = [this](float /*seconds*/) {
    playing_ = playing_ && ports().host->call(hostClass_, "getVideoState", "()Ljava/lang/String;", "") == "playing";
    return playing_;
  };
  run(sequence({call(start), everyFrame(stillPlaying), call([this, listener] { listener(*this, Event::Completed); })}));
}

void VideoPlayer::onExit() {
  // The flag is cleared before the call, so one video is stopped at most once here.
  if (std::exchange(playing_, false)) ports().host->call(hostClass_, "stopVideo", "()V", "");
}

}  // namespace engine

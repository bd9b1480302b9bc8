// A node that stands for a video which the host plays over the game.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The host's class has the static methods playVideo(String), stopVideo() and getVideoState(), which answers "playing"
/// until the video is over. A video that the host cannot play, or whose address is not http or https, is over at once.
class VideoPlayer : public Node {
 public:
  enum class Event : std::uint8_t { Started, Completed };
  using Listener = std::function<void(VideoPlayer& sender, Event event)>;

  explicit VideoPlayer(std::string hostClass);

  /// The video starts once the node is in the scene, and stops if it leaves.
  void play(std::string address, const Listener& listener);

 private:
  void onExit() override;

  std::string hostClass_;
  bool playing_ = false;
};

}  // namespace engine

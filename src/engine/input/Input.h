// Queues touches and keys as the platform reports them and hands them to the layers once a frame.
#pragma once

#include <map>

#include "engine/input/Layer.h"

namespace engine {

class Input {
 public:
  void touchDown(int finger, Vec2 location) { queue_.push_back({Event::Down, finger, location}); }
  /// Mini-games count moves, so a finger gives at most one a frame and none while it rests.
  void touchMove(int finger, Vec2 location);
  void touchUp(int finger, Vec2 location) { queue_.push_back({Event::Up, finger, location}); }
  void touchCancel(int finger) { queue_.push_back({Event::Cancel, finger, {}}); }
  void keyReleased(Key key) { queue_.push_back({Event::KeyUp, 0, {}, key}); }

  void dispatch(Node& scene);

 private:
  struct Event {
    enum Kind : std::uint8_t { Down, Move, Up, Cancel, KeyUp } kind;
    int finger;
    Vec2 location;
    Key key = Key::Other;
  };
  struct Claim {
    Weak<Layer> layer;
    Touch touch;
  };

  void begin(Node& scene, const Event& event);
  void move(const Event& event);
  void end(const Event& event);

  std::vector<Event> queue_;
  std::map<int, Claim> claims_;
};

/// The layers that take touches, in the order in which they are asked.
std::vector<Layer*> touchOrder(Node& scene);

}  // namespace engine

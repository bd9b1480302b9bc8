// A node that can take touches and keys.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Touch {
  int finger = 0;
  Vec2 location;  ///< In window coordinates, like the other two.
  Vec2 previous;
  Vec2 start;
};

enum class Key : std::uint8_t { Back, Other };

/// A layer that claims a touch swallows it, and holds one touch at a time. Being hidden does not silence it.
class Layer : public Node {
 public:
  /// Negative priorities are asked first, lowest first; then these, from the top of the scene down.
  static constexpr int kSceneGraphPriority = 0;

  void listenForTouches(int priority = kSceneGraphPriority) {
    listening_ = true;
    priority_ = priority;
  }
  int touchPriority() const { return priority_; }
  void setTouchEnabled(bool enabled) { enabled_ = enabled; }
  bool takesTouches() const { return listening_ && enabled_ && isInScene(); }

  /// Answers whether the layer claims the touch.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
  /// The layer's touch ended while its touches were switched off.
  virtual void onTouchLost(const Touch& /*touch*/) {}
  /// Asked instead of `onTouchBegan` while the layer holds another touch. What it would claim is swallowed and ignored.
  virtual bool wouldClaim(const Touch& /*touch*/) const { return true; }
  virtual void onKeyReleased(Key /*key*/) {}

 private:
  int priority_ = kSceneGraphPriority;
  bool listening_ = false;
  bool enabled_ = true;
};

}  // namespace engine

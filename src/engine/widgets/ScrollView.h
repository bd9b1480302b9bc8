// A clipped window onto a larger container that follows the finger and glides on.
#pragma once

#include "engine/input/Layer.h"

namespace engine {

/// It takes touches once `listenForTouches` is called; an owner may hand it its own touches instead.
class ScrollView : public Layer {
 public:
  enum class Direction : std::uint8_t { Horizontal, Vertical };

  ScrollView(Size viewSize, Direction direction);

  Direction direction() const { return direction_; }
  Node& container() const { return *container_; }
  /// Content shorter than a vertical view hangs from its top.
  void setContentSize(Size size);
  /// The container's position. At the minimum its top or right end shows, at the maximum its bottom or left end.
  Vec2 offset() const { return container_->position(); }
  Vec2 minOffset() const;
  Vec2 maxOffset() const;
  void setOffset(Vec2 offset);
  void scrollTo(Vec2 offset, float seconds);
  /// Whether the current or last touch has travelled too far to be a tap.
  bool wasDragged() const { return dragged_; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override { return isShown() && windowBox().contains(touch.location); }

 protected:
  void init() override;
  virtual void onScrolled() {}

 private:
  void moveContainer(Vec2 offset);

  Direction direction_;
  Ref<Node> container_;
  Vec2 velocity_;  ///< Units a frame.
  bool dragged_ = false;
};

}  // namespace engine

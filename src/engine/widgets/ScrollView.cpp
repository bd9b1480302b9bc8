/*
 * Scrolls by moving a container inside a clipped view. Drags, glides and `scrollTo` all go through
 * `moveContainer`, which clamps the position and then calls `onScrolled`. Per-frame motion runs as
 * actions on the container, so a new touch or target first stops what runs there.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kTapSlop = 10;
/// What is left of the velocity after one frame of gliding, and after one of resting under the finger.
constexpr float kGlideDecay = 0.95f;
constexpr float kRestDecay = 0.7f;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : direction_(direction) {
  setSize(viewSize);
  setClipsChildren(true);
}

void ScrollView::init() {
  container_ = addChild(create<Node>());
}

void ScrollView::setContentSize(Size size) {
  container_->setSize(size);
  // Setting the same offset again clamps it to the new size.
  setOffset(offset());
}

Vec2 ScrollView::minOffset() const {
  // A view 300 high with content of 1000 gives a minimum of -700 and a maximum of 0. Content of
  // 200 gives 100 for both, which pins it to the top.
  if (direction_ == Direction::Vertical) return {0, size().height - container_->size().height};
  return {std::min(0.f, size().width - container_->size().width), 0};
}

Vec2 ScrollView::maxOffset() const {
  return {0, std::max(0.f, minOffset().y)};
}

void ScrollView::setOffset(Vec2 offset) {
  container_->stopActions();
  moveContainer(offset);
}

void ScrollView::scrollTo(Vec2 target, float seconds) {
  container_->stopActions();
  container_->run(
      tween(seconds, [this, target, from = offset()](float t) { moveContainer(from + (target - from) * t); }));
}

void ScrollView::moveContainer(Vec2 offset) {
  container_->setPosition(
      {std::clamp(offset.x, minOffset().x, maxOffset().x), std::clamp(offset.y, minOffset().y, maxOffset().y)});
  onScrolled();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!wouldClaim(touch)) return false;
  dragged_ = false;
  velocity_ = {};
  container_->stopActions();
  container_->run(everyFrame([this](float) {
    // Damps the last drag step while the finger rests, so a pause before lifting leaves little
    // glide.
    velocity_ = velocity_ * kRestDecay;
    return true;
  }));
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  // Once set, this holds until the next touch, even if the finger returns to its start.
  dragged_ = dragged_ || (fromWindow(touch.location) - fromWindow(touch.start)).length() > kTapSlop;
  if (!dragged_) return;
  velocity_ = fromWindow(touch.location) - fromWindow(touch.previous);
  moveContainer(offset() + velocity_);
}

void ScrollView::onTouchEnded(const Touch& /*touch*/) {
  container_->stopActions();
  container_->run(everyFrame([this](float) {
    velocity_ = velocity_ * kGlideDecay;
    moveContainer(offset() + velocity_);
    // A velocity of 10 falls below 0.5 after 59 frames, which ends the glide.
    return velocity_.length() > 0.5f;
  }));
}

}  // namespace engine

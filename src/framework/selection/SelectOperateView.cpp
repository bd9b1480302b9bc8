/*
 * Turns touches on a selection frame into changes of the item it surrounds. Each touch first
 * records the item's scale and the finger's angle, and later moves are measured against these. The
 * moving variant picks its mode when the touch begins: on the item it drags, elsewhere it scales
 * and turns. A touch that ends close to its start closes the frame.
 */
#include "framework/selection/SelectOperateView.h"

#include "framework/selection/SelectOperateManager.h"

namespace game {
namespace {

constexpr float kTapReach = 30;

/// How many times farther out the finger is on one axis. A start that is level with the item's centre, give or take
/// rounding, says nothing about that.
std::optional<float> growth(float start, float now) {
  return std::abs(start) < 0.01f ? std::nullopt : std::optional(now / start);
}

}  // namespace

void SelectOperateNoMoveView::addPicture(const std::string& file) {
  Node* picture = addChild(create<Sprite>(file));
  setAnchor({0.5f, 0.5f});
  setSize(picture->size());
  picture->setPosition(size().centre());
}

// Runs however the frame leaves, also along with its item, so the manager does not keep a frame
// that is gone.
void SelectOperateNoMoveView::onExit() {
  SelectOperateManager::getInstance()->clearSelectOperate();
}

bool SelectOperateNoMoveView::onTouchBegan(const Touch& touch) {
  startScale_ = item().scale().x;
  startAngle_ = getRotation(besideItem(touch.location));
  return true;
}

void SelectOperateNoMoveView::onTouchMoved(const Touch& touch) {
  onScale(touch);
  onRotation(touch);
}

void SelectOperateNoMoveView::onTouchEnded(const Touch& touch) {
  const Vec2 way = touch.location - touch.start;
  // Both axes must stay within 30; the finger's path in between does not matter.
  if (std::abs(way.x) <= kTapReach && std::abs(way.y) <= kTapReach) removeFromParent();
}

float SelectOperateNoMoveView::getRotation(Vec2 point) const {
  const Vec2 offset = point - item().position();
  const float anticlockwise = std::atan2(offset.y, offset.x) / toRadians(1);
  // Turns the anticlockwise angle into a clockwise one from 0 to below 360, with 0 to the right:
  // straight up is 270, straight down 90.
  return anticlockwise > 0 ? 360 - anticlockwise : -anticlockwise;
}

void SelectOperateNoMoveView::onRotation(const Touch& touch) {
  item().setRotation(getRotation(besideItem(touch.location)) - startAngle_);
}

void SelectOperateNoMoveView::onScale(const Touch& touch) {
  const Vec2 start = besideItem(touch.start) - item().position();
  const Vec2 now = besideItem(touch.location) - item().position();
  // An empty optional compares less than any value, so an axis without a ratio loses to the other.
  // From (50, 0) to (75, 20) the factor is 1.5; if both are empty the scale stays as it is.
  const std::optional<float> factor = std::max(growth(start.x, now.x), growth(start.y, now.y));
  // A start scale of 1.5 with factor 1.5 would be 2.25 and is held at 2.
  if (factor) item().setScale(std::clamp(startScale_ * *factor, 0.5f, 2.f));
}

bool SelectOperateView::onTouchBegan(const Touch& touch) {
  setClickNode(getIsClickNode(&item(), touch.location) ? &item() : nullptr);
  return SelectOperateNoMoveView::onTouchBegan(touch);
}

void SelectOperateView::onTouchMoved(const Touch& touch) {
  if (getClickNode()) return onMove(touch);
  SelectOperateNoMoveView::onTouchMoved(touch);
}

void SelectOperateView::onTouchEnded(const Touch& touch) {
  // Hidden means it was dragged out of the area. The frame is the item's child and goes with it,
  // so nothing more may be done here.
  if (!item().isVisible()) return item().removeFromParent();
  SelectOperateNoMoveView::onTouchEnded(touch);
}

void SelectOperateView::onMove(const Touch& touch) {
  const Vec2 to = besideItem(touch.location);
  item().setPosition(to);
  // A point exactly on the border counts as outside. The item is only hidden here, because
  // deleting it would take this frame away in the middle of the touch.
  const bool inside = to.x > leftBottom_.x && to.x < rightTop_.x && to.y > leftBottom_.y && to.y < rightTop_.y;
  if (!inside) item().setVisible(false);
}

}  // namespace game

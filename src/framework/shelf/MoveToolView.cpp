/*
 * Slides a row of tool pages under the finger and settles on one when it lifts. A touch that hits
 * no tool takes the swipe area as its click node, and a set click node marks the touch as a swipe.
 * Once the base class has handed a tool over to dragging, that node is null and the pages slide
 * back.
 */
#include "framework/shelf/MoveToolView.h"

#include <utility>

namespace game {
namespace {

/// Where "tool" stands while that page is up.
float offsetOf(int page) {
  // Page 1 stands at 0, page 3 at minus two screen widths.
  return static_cast<float>(1 - page) * kReferenceSize.width;
}

}  // namespace

void MoveToolView::onEnter() {
  ToolView::onEnter();
  setDropType(TOOL_DROP_ON_PULL);
}

bool MoveToolView::wouldClaim(const Touch& touch) const {
  return ToolView::wouldClaim(touch) || getIsClickNode(&ui(kSwipeArea), touch.location);
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
  if (ToolView::onTouchBegan(touch)) return true;
  setClickNode(firstHit({&ui(kSwipeArea)}, touch.location));
  return getClickNode() != nullptr;
}

void MoveToolView::onTouchMoved(const Touch& touch) {
  const bool wasSwiping = getClickNode() != nullptr;
  ToolView::onTouchMoved(touch);
  if (getClickNode()) {
    const Node& page = ui("tool/tool" + std::to_string(currentPage_));
    // A panel's own x inside "tool" is subtracted to bring it on screen; the finger's way is added
    // in layout units.
    ui("tool").setX((touch.location.x - touch.start.x) / layout().scale().x - page.position().x);
  } else if (wasSwiping) {
    initPage(true);
  }
}

void MoveToolView::onTouchEnded(const Touch& touch) {
  ToolView::onTouchEnded(touch);
  if (!getClickNode()) return;
  const float swipe = touch.location.x - touch.start.x;
  const float enough = director().windowSize().width / 7;
  if (swipe > enough && currentPage_ > 1) --currentPage_;
  if (swipe < -enough && currentPage_ < maxPage_) ++currentPage_;
  initPage(true);
}

void MoveToolView::initPage(bool animate) {
  Node& pages = ui("tool");
  // Starting at the last page, three pages take 1.2 seconds to run back to the current one.
  if (!animate) pages.setX(offsetOf(maxPage_));
  pages.stopActions();
  pages.run(moveTo(animate ? 0.2f : 0.4f * static_cast<float>(maxPage_), {offsetOf(currentPage_), 0}));
  showDots();
  // The exchange stores the new page before comparing, so settling on the same page again does not
  // call decodePage.
  if (std::exchange(lastPage_, currentPage_) != currentPage_) decodePage();
}

void MoveToolView::showDots() {
  if (!dots_) {
    dots_ = layout().addChild(create<Node>());
    dots_->setName("pages");
  }
  dots_->removeAllChildren();
  for (int page = 1; page <= maxPage_; ++page) {
    Node* dot = dots_->addChild(create<Sprite>(page == currentPage_ ? "common/page_c.png" : "common/page_n.png"));
    // Three pages give -1, 0 and 1, which puts the dots 1.5 dot widths apart around the middle.
    const float fromMiddle = static_cast<float>(2 * page - maxPage_ - 1) / 2;
    dot->setPosition(Vec2{kReferenceSize.width / 2, 0} + dot->size().at({1.5f * fromMiddle, 0.5f}));
  }
}

}  // namespace game

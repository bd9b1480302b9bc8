/*
 * Keeps at most one selection frame, made a child of its item so that it moves and turns along
 * with it.
 */
#include "framework/selection/SelectOperateManager.h"

#include "framework/selection/SelectOperateView.h"

namespace game {

void SelectOperateManager::addSelectOperate(Node& item, Vec2 leftBottom, Vec2 rightTop) {
  auto* frame = create<SelectOperateView>();
  frame->setLeftBottom(leftBottom);
  frame->setRightTop(rightTop);
  putAround(item, frame);
}

void SelectOperateManager::addSelectOperateNoMove(Node& item) {
  putAround(item, create<SelectOperateNoMoveView>());
}

void SelectOperateManager::putAround(Node& item, Node* frame) {
  // Must precede the new assignment: the old frame's exit clears frame_ and would otherwise forget
  // the new one.
  removeSelectOperate();
  frame_ = item.addChild(frame);
  frame->setPosition(item.size().centre());
  // An item of 100 by 60 and a frame 220 wide give (100 + 10) / 220 = 0.5.
  frame->setScale((std::max(item.size().width, item.size().height) + 10) / frame->size().width);
}

void SelectOperateManager::removeSelectOperate() {
  if (frame_) frame_->removeFromParent();
  clearSelectOperate();
}

}  // namespace game

// Puts a selection frame around a placed item, one frame at a time.
#pragma once

#include "framework/Game.h"

namespace game {

class SelectOperateManager : public Singleton<SelectOperateManager> {
 public:
  /// A frame that moves, turns and scales the item. Dragged out of the area, given in the space of its parent, the item
  /// is deleted.
  void addSelectOperate(Node& item, Vec2 leftBottom, Vec2 rightTop);
  /// A frame that only turns and scales it.
  void addSelectOperateNoMove(Node& item);
  void removeSelectOperate();
  /// Forgets the frame without removing it.
  void clearSelectOperate() { frame_ = nullptr; }

 private:
  void putAround(Node& item, Node* frame);

  Weak<Node> frame_;
};

}  // namespace game

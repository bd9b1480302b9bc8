// Draws a finger's path as coloured lines on a node of its own.
#pragma once

#include "engine/scene/DrawNode.h"
#include "framework/Game.h"

namespace game {

class DrawLineManager : public Singleton<DrawLineManager> {
 public:
  void addDraw(Node& parent) { drawNode_ = parent.addChild(create<DrawNode>()); }
  void removeDraw();

  /// Points are in the space of the parent.
  void onDrawBegin(Vec2 point) { lastPoint_ = point; }
  /// Does nothing without `addDraw`, or once the parent is gone.
  void onDrawMove(Vec2 point, float width, Color colour);

 private:
  Vec2 lastPoint_;
  Weak<DrawNode> drawNode_;
};

}  // namespace game

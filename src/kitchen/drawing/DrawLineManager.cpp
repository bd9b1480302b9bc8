/*
 * Builds the line segment by segment: each move draws from the last point and then becomes the
 * last point itself.
 */
#include "kitchen/drawing/DrawLineManager.h"

namespace game {

void DrawLineManager::removeDraw() {
  if (!drawNode_) return;
  drawNode_->clear();
  drawNode_->removeFromParent();
  drawNode_ = nullptr;
}

void DrawLineManager::onDrawMove(Vec2 point, float width, Color colour) {
  if (!drawNode_) return;
  drawNode_->addSegment(lastPoint_, point, width / 2, colour);
  lastPoint_ = point;
}

}  // namespace game

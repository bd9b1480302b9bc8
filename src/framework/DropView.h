// The base of views in which things are dragged: a copy follows the finger above everything, then flies back.
#pragma once

#include "framework/BaseView.h"

namespace game {

struct DragStyle {
  std::string file;          ///< The picture to drag; empty for a copy of the node.
  bool keepVisible = false;  ///< Otherwise the node and its shadow hide while the copy is out.
  float rotation = 0;
  float scale = 1.2f;
  bool streak = false;
  Vec2 anchor{0.8f, 0.2f};  ///< Where on the copy the finger is.
};

/// The copy can vanish under a running drag, as on a scene switch. All operations are safe then, and do nothing.
class DropView : public BaseView {
 public:
  /// Starts dragging `DropNode`.
  void onDropBegin(const Touch& touch, const DragStyle& style = {});
  void onDropMove(const Touch& touch);
  /// The copy flies home, or off the screen if the node is at opacity 0; 0.3 s later the node is shown again.
  void onDropEnd(const Touch& touch);
  void onTouchLost(const Touch& touch) override { onDropEnd(touch); }

  /// True from `onDropBegin` to `onDropEnd`, as long as the copy and the node exist.
  bool isDragging() const { return dragging_ && getDropingView() && getDropNode(); }
  /// A working point of the copy: the finger plus fractions of the copy's size on screen.
  Vec2 dropTip(const Touch& touch, Vec2 fractions) const;

  Node* getDropNode() const { return dropNode_; }
  void setDropNode(Node* node) { dropNode_ = node; }
  Sprite* getDropingView() const { return dropingView_; }
  void setDropingView(Sprite* copy) { dropingView_ = copy; }

  /// A stand-alone copy of one node, without its children.
  static Node* addReaderDropView(const Node& node);

 protected:
  void onExit() override;

 private:
  void removeStreak();

  Weak<Node> streak_;
  Weak<Node> dropNode_;
  Weak<Sprite> dropingView_;
  bool dragging_ = false;
};

}  // namespace game

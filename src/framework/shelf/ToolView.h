// The base of a shelf of tools that are tapped or dragged out. Its layout has "tool", whose children are panels of
// tools. A box is two tools, "<key>_kai" (open) and "<key>_guan" (closed); "noclick" and shadows cannot be touched.
#pragma once

#include "framework/DropView.h"

namespace game {

/// A tool's home.
struct TOOLPOSITION {
  std::string name;  ///< The panel's name, then the tool's.
  int tag;
  Vec2 position;
  float rotation;
};

enum TOOL_DROP_TYPE : std::uint8_t {
  TOOL_DROP_NEVER,
  TOOL_DROP_AT_ONCE,
  TOOL_DROP_ON_PULL,  ///< Once the finger has moved across the shelf, so that it can still swipe along it.
};

enum TOOL_COME_ROTAION : std::uint8_t { TOOL_IN_FROM_RIGHT = 1, TOOL_OUT_RIGHT, TOOL_OUT_DOWN, TOOL_IN_FROM_BELOW };

class ToolView : public DropView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override { return toolAt(touch.location) != nullptr; }

  /// Every tool back at its home and at rest, every box closed.
  void initTool();
  /// With `lock` the shelf takes no touches from the start of its exit to the end of its entrance, and hides between.
  void addComeAction(TOOL_COME_ROTAION way, bool lock);
  void addExitAction(TOOL_COME_ROTAION way, bool lock);
  /// The panel's buttons pop out one after another.
  void addTanChuBtn(const Node& panel);
  /// Opens the tapped box if it was closed, and closes every other. Null closes all.
  void onDecodeHeZiState(const Node* tapped);

  // Effects on the tapped tool.
  void onToolClickJump();
  void onToolClickMove();
  void onToolClickGray();
  void onToolClickShake();
  // On the dragged one.
  void onToolClickDropMove();
  void onToolClickDropMoveEnd();
  /// On the first tool of that name; `reset` puts all tools back first.
  void onForeverJumpTool(const std::string& name, bool reset);

  TOOL_DROP_TYPE getDropType() const { return dropType_; }
  void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }
  bool getIsVertical() const { return vertical_; }
  void setIsVertical(bool vertical) { vertical_ = vertical; }
  /// The key of the box that was opened last.
  const std::string& getOpenBox() const { return openBox_; }

 protected:
  /// The part of the layout that is swiped; it is no tool.
  static constexpr const char* kSwipeArea = "bg";

  void onEnter() override;
  /// A subclass starts its drag of the click node here, and answers whether it did.
  virtual bool onToolDropBegan(const Touch& /*touch*/) { return false; }
  virtual void onToolDropMoved(const Touch& /*touch*/) {}
  virtual void onToolDropEnded(const Touch& /*touch*/) {}
  virtual void onToolClick(const Touch& /*touch*/) {}
  virtual void onCloseHeZi(const std::string& /*key*/) {}

 private:
  std::vector<Node*> tools() const;
  Node* toolAt(Vec2 point) const;
  void tryDrag(const Touch& touch);
  void sendHome(Node& tool) const;

  std::vector<TOOLPOSITION> homes_;
  std::string openBox_;
  TOOL_DROP_TYPE dropType_ = TOOL_DROP_AT_ONCE;
  bool vertical_ = false;
};

}  // namespace game

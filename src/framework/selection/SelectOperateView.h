// The selection frames. A frame is a child of the item it edits, and takes every touch until a tap removes it.
#pragma once

#include "framework/BaseView.h"

namespace game {

/// Turns and scales its item, following the finger.
class SelectOperateNoMoveView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  /// The clockwise angle, from the X axis, of a point in the space of the item's parent.
  float getRotation(Vec2 point) const;
  void onRotation(const Touch& touch);
  void onScale(const Touch& touch);

 protected:
  void addPicture(const std::string& file);
  Node& item() const { return *parent(); }
  /// A point of the window in the space of the item's parent.
  Vec2 besideItem(Vec2 point) const { return item().parent()->fromWindow(point); }

 private:
  void onRun() override { addPicture("selectflag_nomove.png"); }
  void onExit() override;

  float startScale_ = 0;
  float startAngle_ = 0;
};

/// The same, but a touch on the item itself moves it, and deletes it once it has left its area.
class SelectOperateView : public SelectOperateNoMoveView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onMove(const Touch& touch);

  Vec2 getLeftBottom() const { return leftBottom_; }
  void setLeftBottom(Vec2 corner) { leftBottom_ = corner; }
  Vec2 getRightTop() const { return rightTop_; }
  void setRightTop(Vec2 corner) { rightTop_ = corner; }

 private:
  void onRun() override { addPicture("selectflag.png"); }

  Vec2 leftBottom_;
  Vec2 rightTop_;
};

}  // namespace game

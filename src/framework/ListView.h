// A scrolling row or column of icons, which can be tapped and, if the list allows it, dragged out.
#pragma once

#include "engine/widgets/TableView.h"
#include "framework/DropView.h"
#include "framework/ListIconView.h"
#include "framework/SUIView.h"

namespace game {

/// Any other value makes a horizontal list whose icons cannot be dragged out.
enum LIST_DIRECTION : std::uint8_t { LIST_NONE, LIST_VERTICAL, LIST_HORIZONTAL };

/// A subclass loads a layout with "quyu", the area that shows the icons, and "bg", the panel that slides in and out.
/// It may also have a scroll thumb "jindu" on a track "jindu_tiao".
class ListView : public DropView, public TableSource {
 public:
  /// Replaces the list's icons, which it keeps until it leaves the scene.
  void addIconView(const std::vector<ListIconView*>& icons, LIST_DIRECTION direction);
  /// Slides the list in, or out: a column to the right, a row downwards.
  void setListVisible(bool visible);

  /// Each jumps to one end and scrolls from there for half a second.
  void playEndSlideStart();
  void playStartSlideEnd();
  /// From the minimum offset, by a fraction of the content's length.
  void playStartSlideNum(float fraction);
  Vec2 getListMinContentOffset() const { return table_ ? table_->minOffset() : Vec2{}; }
  Size getIconSize(int index) const;
  /// Places the scroll thumb.
  void decodeJinDu();

  /// Icons may be dragged out.
  bool getIsDroped() const { return canDragOut_; }
  void setIsDroped(bool canDragOut) { canDragOut_ = canDragOut; }
  /// A touch beside the list slides it out.
  bool getIsClickClose() const { return closesOnMiss_; }
  void setIsClickClose(bool closesOnMiss) { closesOnMiss_ = closesOnMiss; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override { return table_ && table_->wouldClaim(touch); }

  int numberOfCellsInTableView(TableView& table) override;
  Size tableCellSizeForIndex(TableView& /*table*/, int index) override { return getIconSize(index); }
  Node* tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView& table, int index) override;

 protected:
  void onEnter() override { listenForTouches(kListPriority); }
  void onExit() override;

  /// Subclasses override these to act on a drop.
  virtual void onListDropBegan(const Touch& touch);
  virtual void onListDropMoved(const Touch& touch) { onDropMove(touch); }
  virtual void onListDropEnded(const Touch& touch);

 private:
  ListIconView* iconAt(int index) const;
  bool pullsIconOut(const Touch& touch) const;
  bool isVertical() const { return direction_ == LIST_VERTICAL; }
  void slide(bool towardsMinimum);

  std::vector<Ref<ListIconView>> icons_;
  Vec2 touchPoint_;
  Weak<ListIconView> touchedIcon_;
  Weak<TableView> table_;
  LIST_DIRECTION direction_ = LIST_NONE;
  bool placed_ = false;
  bool canDragOut_ = false;
  bool closesOnMiss_ = false;
};

/// A list that takes its touches as a popup does.
class ListSUIView : public ListView {
 protected:
  void onEnter() override { listenForTouches(SUIManager::getInstance()->takePriority(kPopupPriority)); }
};

}  // namespace game

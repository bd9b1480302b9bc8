/*
 * Computes the frames of all cells on `reload`, but keeps nodes only for those that meet the view.
 * Each scroll movement compares the frames with the view, then adds or detaches cells. Touches are
 * matched against the same frames, so these and the cell indices must stay in step.
 */
#include "engine/widgets/TableView.h"

#include <utility>

namespace engine {

void TableView::reload() {
  const bool first = frames_.empty();
  const bool vertical = direction() == Direction::Vertical;
  for (const auto& [index, cell] : std::exchange(cells_, {})) cell->detach();
  frames_.clear();
  float length = 0;
  for (int i = 0, count = source_.numberOfCellsInTableView(*this); i < count; ++i) {
    const Size cell = source_.tableCellSizeForIndex(*this, i);
    // The total length is not known yet, so vertical cells are first placed downwards from 0.
    // Heights of 40 and 60 give y = -40 and -100; adding the length of 100 below makes them 60 and
    // 0.
    frames_.push_back({vertical ? 0 : length, vertical ? -length - cell.height : 0, cell.width, cell.height});
    length += vertical ? cell.height : cell.width;
  }
  for (Rect& frame : frames_) frame.y += vertical ? length : 0;
  // This also sets the offset again, and so creates the visible cells through `onScrolled`.
  setContentSize(vertical ? Size{size().width, length} : Size{length, size().height});
  if (first) setOffset(vertical ? minOffset() : maxOffset());
}

void TableView::onScrolled() {
  // The source may have fewer cells than at the last reload, so neither count alone is a valid
  // limit.
  const int count = std::min(source_.numberOfCellsInTableView(*this), static_cast<int>(frames_.size()));
  // The container's position negated is the view's corner in container space.
  const Rect view{-offset().x, -offset().y, size().width, size().height};
  for (int i = 0; i < count; ++i) {
    const bool seen = frames_[i].intersects(view);
    if (seen && !cells_.contains(i)) {
      cells_[i] = container().addChild(source_.tableCellAtIndex(*this, i));
      cells_[i]->setPosition({frames_[i].x, frames_[i].y});
    } else if (!seen && cells_.contains(i)) {
      cells_.extract(i).mapped()->detach();
    }
  }
}

bool TableView::onTouchBegan(const Touch& touch) {
  if (!ScrollView::onTouchBegan(touch)) return false;
  touchedCell_.reset();
  for (const auto& [index, cell] : cells_) {
    if (frames_[index].contains(container().fromWindow(touch.location))) touchedCell_ = index;
  }
  return true;
}

void TableView::onTouchMoved(const Touch& touch) {
  ScrollView::onTouchMoved(touch);
  if (wasDragged()) touchedCell_.reset();
}

void TableView::onTouchEnded(const Touch& touch) {
  ScrollView::onTouchEnded(touch);
  // Cleared before the source is called, so `touchedCell` is already empty in the callback.
  if (const std::optional<int> tapped = std::exchange(touchedCell_, std::nullopt)) {
    source_.tableCellTouched(*this, *tapped);
  }
}

}  // namespace engine

// A scroll view of cells, from the top down or from left to right. A cell exists only while it can be seen.
#pragma once

#include <map>
#include <optional>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// What fills a table and hears of its taps.
class TableSource {
 public:
  virtual ~TableSource() = default;
  /// Asked on every reload and scroll movement.
  virtual int numberOfCellsInTableView(TableView& table) = 0;
  virtual Size tableCellSizeForIndex(TableView& table, int index) = 0;
  /// A new cell; the table places its bottom left corner.
  virtual Node* tableCellAtIndex(TableView& table, int index) = 0;
  virtual void tableCellTouched(TableView& table, int index) = 0;
};

class TableView : public ScrollView {
 public:
  TableView(TableSource& source, Size viewSize, Direction direction)
      : ScrollView(viewSize, direction), source_(source) {}

  /// Asks for all cells again. The first time, it also shows the first one.
  void reload();
  /// The cell under the current touch, until the touch turns into a scroll.
  std::optional<int> touchedCell() const { return touchedCell_; }
  void clearTouchedCell() { touchedCell_.reset(); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void onScrolled() override;

  TableSource& source_;
  std::vector<Rect> frames_;  ///< Of every cell, in the container.
  std::map<int, Node*> cells_;
  std::optional<int> touchedCell_;
};

}  // namespace engine

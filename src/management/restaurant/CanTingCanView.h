// The serving counter: a plate for each dish on today's menu, to be dragged to a table or, when empty, cooked again.
#pragma once

#include "framework/DropView.h"

namespace game {

class CanTingCanView : public DropView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override { onDropEnd(touch); }

  /// Sets out the plates of today's menu.
  void addCan();
  /// Writes the stock on them, and greys the empty ones.
  void addCanNum();
  /// The plate of dish 1 or 2 on the first menu.
  Node& tutorialPlate(int dish) const { return *ui("can/can2").childByTag(dish); }

 private:
  void onRun() override;
  /// Floats the portions that have just been cooked over their plate.
  void addZhiCaiNew();
  void addXinShou();

  std::vector<Node*> plates() const { return row_->children(); }
  bool beginTutorialTouch(const Touch& touch, Node& plate);
  void beginDrag(const Touch& touch, Node& plate);

  Node* row_ = nullptr;  ///< The group of plates that is shown.
};

}  // namespace game

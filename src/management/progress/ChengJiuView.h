// The achievement popup: a scrolling list with the newly completed ones on top.
#pragma once

#include "framework/ListView.h"

namespace game {

class ChengJiuView : public ListView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& /*touch*/) const override { return true; }

 private:
  void onRun() override;
  void onExit() override;
  void addList();
  void addXinShou();
  bool isScrolling() const { return getClickNode() == this; }
};

}  // namespace game

// The menu book: all dishes on three double pages, from which any unlocked one can be chosen for cooking.
#pragma once

#include "framework/SUIView.h"

namespace game {

class CaiDanView : public SUIView {
 public:
  bool onTouchBegan(const Touch& touch) override;

 private:
  void onRun() override;
  /// Shows each dish's stock, or its lock.
  void addXinXi();
  void addYe();
  /// Plays the turn that led to the current page.
  void addYeAction(bool forward);
  void addXinShou();

  void turn(int pages);
  void choose(Node& entry);

  int page_ = 1;
};

}  // namespace game

// The decoration shop, where the dining room's styles are bought and chosen.
#pragma once

#include "framework/SUIView.h"

namespace game {

class ZhuangXiuView : public SUIView {
  void onRun() override;
  /// Shows the three styles of a category.
  void addIcon(int category);
  /// Frames a style.
  void addXuanZhong(int style);
  /// Applies a style of the shown category to the room, and saves it.
  void addZhuangXiu(int style);

  void tapStyle(Node& cell);
  void buy(int item, Node& icon);

  int currentCategory_ = 1;
};

}  // namespace game

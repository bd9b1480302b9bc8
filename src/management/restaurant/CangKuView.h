// The warehouse: the ingredients in stock and, with a dish chosen, the ticking off of what it needs before cooking.
#pragma once

#include "framework/BaseView.h"

namespace game {

/// Nothing is spent here; that happens when the dish is done.
class CangKuView : public BaseView {
 public:
  /// Chooses the dish and switches to the warehouse; 0 is for just looking round.
  static void openFor(int dish);

 private:
  void onRun() override;
  /// Fills the shelves.
  void addXinXi();
  /// Brings in the panel of what the dish needs, and fills its slots.
  void addXuQiu();
  void addXuQiuXinXi();
  /// Ticks an ingredient off, if the dish needs it and there is enough.
  void addXuQiuSuccess(int ingredient);
  /// Flies it from the shelf to its slot.
  void addXuQiuFei(int ingredient, const Node& slotPicture);
  /// Shows what will be left after cooking.
  void addXuQiuNum(int ingredient, int amount);
  void addXinShou();

  void tapIngredient(Node& item);
  void offerWayTo(int ingredient);
  void askForNextTick();
  void cook();
};

}  // namespace game

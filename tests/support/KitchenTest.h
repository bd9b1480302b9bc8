// The fixture of the cooking tests.
#pragma once

#include "robot/Cook.h"
#include "support/GameTest.h"

namespace game {

class KitchenTest : public GameTest {
 protected:
  static constexpr int kStartingStock = 50;

  /// Launches straight into a dish's scene, with plenty of every ingredient.
  void startCooking(int dish, const Store::Values& presets = {});
  /// A node of the layout of the stage or mini-game in front.
  static Node& node(std::string_view path) { return currentMoment().view->ui(path); }
  static Node& layout() { return currentMoment().view->layout(); }
  static int step() { return currentMoment().step; }
  /// How much of each ingredient is gone, by id.
  static std::map<int, int> spent();
};

}  // namespace game

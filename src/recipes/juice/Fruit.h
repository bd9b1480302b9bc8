// What differs from one juice to the next.
#pragma once

#include "kitchen/MiniGameView.h"

namespace game {

struct Fruit {
  int dish = 0;
  const char* name = "";  ///< Of its nodes, wherever a layout has one for each fruit.
  MiniGameView* (*makeMiniGame)() = nullptr;
  Vec2 grip;  ///< Where the finger holds the cut pieces.

  /// The fruit of the dish being cooked; it has no name if that is not a juice.
  static Fruit chosen();

  /// The path of its node under `parent`.
  std::string in(const std::string& parent) const { return parent + "/" + name; }
  /// Of the node's children, shows this fruit and hides the rest.
  void showAloneIn(const Node& parent) const;
};

}  // namespace game

// One row of the achievement list: medal, stars, text and progress.
#pragma once

#include "framework/ListIconView.h"

namespace game {

class ChengJiuIconView : public ListIconView {
 public:
  /// Builds the row for the achievement whose id is the `IconNum`.
  void addIcon();
};

}  // namespace game

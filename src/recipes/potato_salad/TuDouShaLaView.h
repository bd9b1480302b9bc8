// Potato salad, the second dish. It cannot fail.
#pragma once

#include "kitchen/DishView.h"

namespace game {

constexpr GAME_STEP STEP_TUDOUSHALA_END1{47};
constexpr GAME_STEP STEP_TUDOUSHALA_END2{61};
constexpr GAME_STEP STEP_TUDOUSHALA_END3{80};

class TuDouShaLaView : public DishView {
 public:
  TuDouShaLaView();
};

}  // namespace game

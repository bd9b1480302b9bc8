// Curry chicken with rice.
#pragma once

#include "kitchen/DishView.h"

namespace game {

constexpr GAME_STEP STEP_GALIJIROU_END1{93};
constexpr GAME_STEP STEP_GALIJIROU_END2{102};
constexpr GAME_STEP STEP_GALIJIROU_END3{129};

class GaLiJiRouView : public DishView {
 public:
  GaLiJiRouView();
};

}  // namespace game

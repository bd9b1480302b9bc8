// Breaded fried shrimp on shredded lettuce.
#pragma once

#include "kitchen/DishView.h"

namespace game {

constexpr GAME_STEP STEP_ZHAXIA_END1{137};
constexpr GAME_STEP STEP_ZHAXIA_END2{151};
constexpr GAME_STEP STEP_ZHAXIA_END3{161};

class ZhaXiaView : public DishView {
 public:
  ZhaXiaView();
};

}  // namespace game

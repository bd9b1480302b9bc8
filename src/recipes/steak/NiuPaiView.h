// Steak with boiled vegetables and onion sauce.
#pragma once

#include "kitchen/DishView.h"

namespace game {

constexpr GAME_STEP STEP_NIUPAI_END1{284};
constexpr GAME_STEP STEP_NIUPAI_END2{317};
constexpr GAME_STEP STEP_NIUPAI_END3{334};

class NiuPaiView : public DishView {
 public:
  NiuPaiView();
};

}  // namespace game

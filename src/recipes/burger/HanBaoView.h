// The burger, with two hand-made patties.
#pragma once

#include "kitchen/DishView.h"

namespace game {

constexpr GAME_STEP STEP_HANBAO_END1{219};
constexpr GAME_STEP STEP_HANBAO_END2{257};
constexpr GAME_STEP STEP_HANBAO_END3{273};

class HanBaoView : public DishView {
 public:
  HanBaoView();
};

}  // namespace game

// Butter potato, the first dish.
#pragma once

#include "kitchen/DishView.h"

namespace game {

constexpr GAME_STEP STEP_HUANGYOUTUDOU_END1{10};
constexpr GAME_STEP STEP_HUANGYOUTUDOU_END2{22};
constexpr GAME_STEP STEP_HUANGYOUTUDOU_END3{30};

class HuangYouTuDouView : public DishView {
 public:
  HuangYouTuDouView();
};

}  // namespace game

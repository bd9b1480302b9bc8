// The four juices: one scene, whose fruit is that of the dish being cooked.
#pragma once

#include "kitchen/DishView.h"

namespace game {

constexpr GAME_STEP STEP_GUOZHI_END1{340};
constexpr GAME_STEP STEP_GUOZHI_END2{363};
constexpr GAME_STEP STEP_GUOZHI_END3{369};

class GuoZhiView : public DishView {
 public:
  GuoZhiView();
};

}  // namespace game

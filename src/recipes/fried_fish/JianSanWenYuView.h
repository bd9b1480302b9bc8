// Pan-fried salmon.
#pragma once

#include "kitchen/DishView.h"

namespace game {

// Each END number follows its stage's own steps: washing uses 162 to 165, so it ends at 166.
constexpr GAME_STEP STEP_JIANSANWENYU_END1{166};
constexpr GAME_STEP STEP_JIANSANWENYU_END2{184};
constexpr GAME_STEP STEP_JIANSANWENYU_END3{209};

class JianSanWenYuView : public DishView {
 public:
  JianSanWenYuView();
};

}  // namespace game

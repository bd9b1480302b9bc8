/*
 * Hands DishView the washing, cutting and frying stages in that order, each with its END step.
 */
#include "recipes/fried_fish/JianSanWenYuView.h"

#include "recipes/fried_fish/Stages.h"

namespace game {

JianSanWenYuView::JianSanWenYuView()
    : DishView({stage<JianSanWenYu1View>(STEP_JIANSANWENYU_END1), stage<JianSanWenYu2View>(STEP_JIANSANWENYU_END2),
                stage<JianSanWenYu3View>(STEP_JIANSANWENYU_END3)}) {}

}  // namespace game

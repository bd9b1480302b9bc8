/*
 * Builds the dish from its three stages in playing order, each given its own END step.
 */
#include "recipes/fried_shrimp/ZhaXiaView.h"

#include "recipes/fried_shrimp/Stages.h"

namespace game {

ZhaXiaView::ZhaXiaView()
    : DishView({stage<ZhaXia1View>(STEP_ZHAXIA_END1), stage<ZhaXia2View>(STEP_ZHAXIA_END2),
                stage<ZhaXia3View>(STEP_ZHAXIA_END3)}) {}

}  // namespace game

/*
 * Lists the dish's three stages in ascending order, each with its end step.
 */
#include "recipes/steak/NiuPaiView.h"

#include "recipes/steak/Stages.h"

namespace game {

NiuPaiView::NiuPaiView()
    : DishView({stage<NiuPai1View>(STEP_NIUPAI_END1), stage<NiuPai2View>(STEP_NIUPAI_END2),
                stage<NiuPai3View>(STEP_NIUPAI_END3)}) {}

}  // namespace game

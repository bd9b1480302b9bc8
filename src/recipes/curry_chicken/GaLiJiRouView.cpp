/*
 * Hands DishView its three stages in cooking order, each paired with the END step that closes it.
 */
#include "recipes/curry_chicken/GaLiJiRouView.h"

#include "recipes/curry_chicken/Stages.h"

namespace game {

GaLiJiRouView::GaLiJiRouView()
    : DishView({stage<GaLiJiRou1View>(STEP_GALIJIROU_END1), stage<GaLiJiRou2View>(STEP_GALIJIROU_END2),
                stage<GaLiJiRou3View>(STEP_GALIJIROU_END3)}) {}

}  // namespace game

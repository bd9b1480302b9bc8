/*
 * Builds the juice dish from its three stages in playing order, each given its own END step.
 */
#include "recipes/juice/GuoZhiView.h"

#include "recipes/juice/Stages.h"

namespace game {

GuoZhiView::GuoZhiView()
    : DishView({stage<GuoZhi1View>(STEP_GUOZHI_END1), stage<GuoZhi2View>(STEP_GUOZHI_END2),
                stage<GuoZhi3View>(STEP_GUOZHI_END3)}) {}

}  // namespace game

/*
 * Lists the dish's three stages, each with the step that ends it, and marks it as the tutorial
 * dish.
 */
#include "recipes/butter_potato/HuangYouTuDouView.h"

#include "recipes/butter_potato/Stages.h"

namespace game {

HuangYouTuDouView::HuangYouTuDouView()
    : DishView({stage<HuangYouTuDou1View>(STEP_HUANGYOUTUDOU_END1), stage<HuangYouTuDou2View>(STEP_HUANGYOUTUDOU_END2),
                stage<HuangYouTuDou3View>(STEP_HUANGYOUTUDOU_END3)},
               Role::TutorialDish) {}

}  // namespace game

/*
 * Lines up the three stages, each with the step number that ends it, as a tutorial dish.
 */
#include "recipes/potato_salad/TuDouShaLaView.h"

#include "recipes/potato_salad/Stages.h"

namespace game {

TuDouShaLaView::TuDouShaLaView()
    : DishView({stage<TuDouShaLa1View>(STEP_TUDOUSHALA_END1), stage<TuDouShaLa2View>(STEP_TUDOUSHALA_END2),
                stage<TuDouShaLa3View>(STEP_TUDOUSHALA_END3)},
               Role::TutorialDish) {}

}  // namespace game

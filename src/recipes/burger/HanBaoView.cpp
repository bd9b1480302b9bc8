/*
 * Lists the burger's three stages, each with the step that ends it.
 */
#include "recipes/burger/HanBaoView.h"

#include "recipes/burger/Stages.h"

namespace game {

HanBaoView::HanBaoView()
    : DishView({stage<HanBao1View>(STEP_HANBAO_END1), stage<HanBao2View>(STEP_HANBAO_END2),
                stage<HanBao3View>(STEP_HANBAO_END3)}) {}

}  // namespace game

/*
 * Sets up a modal popup whose text node grows from nothing in 0.3 seconds.
 */
#include "management/progress/TongGuanView.h"

#include "engine/widgets/Label.h"

namespace game {

void TongGuanView::onRun() {
  setModal(true);
  addGrayLayer();
  loadUI("vx_csb/ui_tongguan.csb", ALIGN_BOTTOM_CENTER);
  addInfo();
  // Comes after loadUI, since it looks up its button in the loaded layout.
  celebrate();
}

void TongGuanView::addInfo() {
  ui("duihua").setScale(0);
  ui("duihua").run(scaleTo(0.3f, 1));
  ui<Label>("duihua/info").setText(translate("tongguan"));
}

}  // namespace game

/*
 * Brings the chef and her bubble in over a gray layer and, on a tap, slides them out, refreshes
 * the tutorial's ring and removes the view. The layout must be loaded before addAction or
 * addDuiHua is called, since both look up nodes in it.
 */
#include "services/XinShouDuiHuaView.h"

#include "engine/widgets/Label.h"
#include "services/EffectManager.h"
#include "services/LanguageManager.h"
#include "services/XinShouManager.h"

namespace game {

void XinShouDuiHuaView::onRun() {
  setModal(true);
  addGrayLayer();
  loadUI("qmb_csb/xinshou_duihua.csb", ALIGN_BOTTOM_CENTER, SCALE_FIT);
  addAction();
  useEnglishArt(ui<Sprite>("duihua/duihua"), "qmb_ui_yingwen/wz.png");
  addButton(
      "duihua", [this] { goOn(); }, kQuietButton);
}

void XinShouDuiHuaView::addAction() {
  ui("ren").setX(-500);
  ui("ren").run(moveTo(1, {0, 0}, Ease::BackOut));
  effects().addZhaYan(ui("ren/yanpi"));
  ui("duihua").setScale(0);
  // The bubble waits for half of the chef's one-second slide, then grows for the other half, so
  // both finish together.
  ui("duihua").run(sequence({delay(0.5f), scaleTo(0.5f, 1, Ease::BackOut)}));
  ui("duihua/xiayibu").run(forever({scaleTo(1, 0.9f), scaleTo(1, 1.1f)}));
}

void XinShouDuiHuaView::addDuiHua(const std::string& textKey) {
  ui<Label>("duihua/info").setText(translate(textKey));
  ui("duihua/info").setVisible(!textKey.empty());
  ui("duihua/duihua").setVisible(textKey.empty());
}

void XinShouDuiHuaView::goOn() {
  clearEvent(true);
  // Tested when the slide is over, not at the tap, because the target may be gone by then.
  const auto refreshStep = [this] { target_ ? tutorial().addStep(*target_) : tutorial().removeQuan(); };
  layout().run(moveTo(0.5f, director().windowSize().at({1, 0}), Ease::BackIn));
  run(sequence({delay(0.5f), call(refreshStep), removeSelf()}));
}

}  // namespace game

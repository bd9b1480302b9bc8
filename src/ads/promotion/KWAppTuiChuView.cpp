/*
 * Sets the dialog up in one pass, with the layout first because the images, buttons and tiles are
 * looked up in it.
 */
#include "ads/promotion/KWAppTuiChuView.h"

#include "ads/promotion/KWAppView.h"

namespace game {

void KWAppTuiChuView::onRun() {
  loadPopup("kwad/kwad_hengping/kwad_tuichu.csb", kPromotionSize);
  // The layout's own images serve for Chinese, so they are replaced only for other languages.
  if (!isChineseTag()) {
    ui<Sprite>("tuichu").setImage("kwad/kwad_hengping/tuichu/kuang2.png");
    ui<Sprite>("tuichu/tuichu").setImage("kwad/kwad_hengping/tuichu/tuichu1.png");
    ui<Sprite>("tuichu/gengguo").setImage("kwad/kwad_hengping/tuichu/tuijian1.png");
  }
  const auto quit = [] { director().setQuitting(true); };
  addButton("tuichu/tuichu", quit, {.pop = 0});
  addButton("tuichu/gengguo", openOverScene<KWAppView>, {.pop = 0});
  addButton("tuichu/close", [this] { addExitAction(); });
  addApp(ui("tuichu/app"), true, 0);
  addComeAction();
}

}  // namespace game

/*
 * Runs the small promotion widgets. Each loads its layout in onRun, and those with tiles then fill
 * them through addApp. The repeating motions end by calling their own method again, so one start
 * keeps them going and a second would run beside the first.
 */
#include "ads/promotion/AppWidgets.h"

#include "ads/promotion/KWAppView.h"
#include "ads/server/KWAppManager.h"
#include "services/EffectManager.h"

namespace game {
namespace {

constexpr const char* kChineseButton = "kwad/kwad_hengping/app_home1_z.png";
constexpr const char* kEnglishButton = "kwad/kwad_hengping/app_home1.png";

}  // namespace

void KWAppHomeView::onRun() {
  Node& strip = loadUI("kwad/kwad_hengping/kwad_app_home.csb", ALIGN_LEFT_BOTTOM, SCALE_FIT, kPromotionSize);
  strip.setX(strip.position().x + director().safeArea().x);
  if (isChineseTag()) ui<Sprite>("app_btn").setImage(kChineseButton);
  addButton("app_btn", openOverScene<KWAppView>, {.pop = 0});
  addApp(ui("app"), true, 0);
  addComeAction();
  addGunDongAction();
}

void KWAppHomeView::addComeAction() {
  Node& tiles = ui("app");
  // Flattened at once, so the tiles are unseen during the 1.5 second delay. The scale to return to
  // is read from x, which this leaves alone.
  tiles.setScaleY(0);
  tiles.run(sequence({delay(1.5f), scaleTo(0.3f, tiles.scale().x), call([this] { addAction(); })}));
}

void KWAppHomeView::addAction() {
  const std::vector<Node*> tiles = ui("app").children();
  // The tile rocks for 0.8 seconds and rests for one, then the next is drawn, which may be the
  // same one. The container needs at least one child to draw from.
  tiles[randomBelow(static_cast<int>(tiles.size()))]->run(
      sequence({rotateTo(0.1f, 10), rotateTo(0.3f, -10), rotateTo(0.3f, 10), rotateTo(0.1f, 0), delay(1),
                call([this] { addAction(); })}));
}

void KWAppHomeView::addGunDongAction() {
  const std::vector<Node*> faces = ui("gundong").children();
  // With three faces the calls show index 1, 2, 0, 1 and so on. The child count is the divisor, so
  // the container must not be empty.
  gunDongIndex_ = (gunDongIndex_ + 1) % static_cast<int>(faces.size());
  for (Node* face : faces) face->setVisible(face == faces[gunDongIndex_]);
  faces[gunDongIndex_]->after(0.5f, [this] { addGunDongAction(); });
}

void KWAppZhuAnNiuView::onRun() {
  loadUI("kwad/kwad_hengping/kwad_app_zhuanniu.csb", ALIGN_NONE, SCALE_FIT, kPromotionSize);
  addButton("app_btn", openOverScene<KWAppView>, {.pop = 0});
  addGunDongAction();
  changeLanguage();
}

void KWAppZhuAnNiuView::changeLanguage() {
  // Sets an image for either language, so it can be called again after the language has changed.
  ui<Sprite>("app_btn").setImage(isChineseTag() ? kChineseButton : kEnglishButton);
}

void KWAppDiTuView::onRun() {
  loadUI("kwad/kwad_hengping/kwad_app_ditu.csb", ALIGN_LEFT_BOTTOM, SCALE_NONE, kPromotionSize);
  // The tag is read at the tap and not when the button is made, because the tile's app changes
  // while the view is open.
  const auto open = [this] { KWAppManager::getInstance()->clickApp(ui("app/@0").tag()); };
  addButton("app", open, {.pop = 0, .onPress = [this] { return ui("app/@0").isVisible(); }});
  addAction();
  effects().playShake(ui("app"), true);
}

void KWAppDiTuView::addAction() {
  // Without a list, addApp starts a poll of its own. The next call here stops that poll before it
  // starts another, so they do not pile up.
  addApp(ui("app"), true, 0);
  after(5, [this] { addAction(); });
}

void KWADAppView::onRun() {
  loadUI("kwad/kwad_hengping/kwad_chaye_app.csb", ALIGN_RIGHT_CENTER, SCALE_FIT, kPromotionSize);
  if (isChineseTag()) ui<Sprite>("app").setImage("kwad/kwad_hengping/gengduo_z.png");
  addApp(ui("app"), true, 0);
}

void KWADAppView::addComeAction() {
  Node& strip = ui("app");
  slideIn(strip, strip.position().x + strip.size().width);
}

void KWADAppView::addExitAction() {
  setOpacity(kArrivingOpacity);
  // A relative move: the strip ends its own width to the right of where it stood.
  ui("app").run(moveBy(kSlideSeconds, {ui("app").size().width, 0}));
}

}  // namespace game

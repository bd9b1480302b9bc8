/*
 * Builds the app wall and sorts its touches. onRun loads the background, the title and the back
 * button, then adds a scroll view that stays empty until decodeApp finds a list and addIcon adds
 * the rows. A touch either presses a button or goes to the scroll view; in the second case the
 * view sets itself as the click node, which the later touch methods test.
 */
#include "ads/promotion/KWAppView.h"

#include "ads/server/KWAppManager.h"

namespace game {
namespace {

constexpr int kTilesPerRow = 6;
constexpr float kRowHeight = 200;
constexpr float kMargin = 20;
/// How far a touch may stray on either axis and still be a tap.
constexpr float kTapSlop = 20;

Node* load(const std::string& name, ALIGNTYPE align, SCALETYPE scale) {
  return ReaderManager::getNodeFromStudio("kwad/kwad_hengping/" + name, align, scale, kPromotionSize);
}

}  // namespace

void KWAppView::onRun() {
  setModal(true);
  addGrayLayer();
  KWAppManager::getInstance()->onClickAppHttp();
  setUIBgNode(addChild(load("kwad_app_bj.csb", ALIGN_CENTER, SCALE_COVER)));
  setUINode(load("kwad_app.csb", ALIGN_TOP_CENTER, SCALE_FIT));
  if (isChineseTag()) ui<Sprite>("biaoti").setImage("kwad/kwad_hengping/moregames_z.png");

  Node* corner = addChild(load("kwad_app_fanhui.csb", ALIGN_LEFT_TOP, SCALE_FIT), 2);
  corner->setName("fanhui");
  corner->setX(corner->position().x + director().safeArea().x);
  addButton(corner->at("fanhui"), [this] { addExitAction(); });

  addScroll();
  addComeAction();
}

void KWAppView::addScroll() {
  scroll_ = &addPageScroll(director().windowSize().height, layout());
  scroll_->setContentSize(scroll_->size());  // Or a touch would throw the title out of the empty wall.
  decodeApp();
}

void KWAppView::decodeApp() {
  if (KWAppManager::getInstance()->requireApps()) return addIcon();
  after(kRetrySeconds, [this] { decodeApp(); });
}

void KWAppView::addIcon() {
  Node& rows = ui("app");
  float top = 0;
  // With six tiles to a row, 14 apps make rows that start at 0, 6 and 12; the last one shows two
  // tiles and hides four.
  for (int first = 0; first < std::ssize(KWAppManager::getInstance()->apps()); first += kTilesPerRow) {
    Node* row = rows.addChild(load("kwad_app_icon.csb", ALIGN_NONE, SCALE_NONE));
    // Rows are placed by their middle and go downwards: -100, -300, -500.
    row->setPosition({0, top - kRowHeight / 2});
    addApp(row->at("app"), false, first);
    top -= kRowHeight;
  }
  const float end = scroll_->container().fromWindow(rows.toWindow({0, top - kMargin})).y;
  // In a window 1000 high, rows that end at y = -200 in the container give a page of 1000 + 200 +
  // 20 = 1220.
  setPageHeight(*scroll_, layout(), director().windowSize().height - end + kMargin);
}

bool KWAppView::onTouchBegan(const Touch& touch) {
  // Cleared first, so a touch that comes before the view has settled is not taken for a scroll.
  setClickNode(nullptr);
  if (isSettled() && !pressButton(touch.location)) {
    scroll_->onTouchBegan(touch);
    setClickNode(this);
  }
  return true;
}

void KWAppView::onTouchMoved(const Touch& touch) {
  if (getClickNode() == this) scroll_->onTouchMoved(touch);
}

void KWAppView::onTouchEnded(const Touch& touch) {
  if (getClickNode() != this) return releaseButton();
  // Comes before the tap test, so the scroll view gets the end of a touch that it began, whether
  // or not a tile opens.
  scroll_->onTouchEnded(touch);
  const Vec2 strayed = touch.location - touch.start;
  // The axes are tested separately: a stray of 20 on both is still a tap, 21 on one is not.
  if (std::abs(strayed.x) > kTapSlop || std::abs(strayed.y) > kTapSlop) return;
  if (const Node* tile = tileAt(touch.location)) openApp(*tile);
}

}  // namespace game

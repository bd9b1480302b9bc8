/*
 * Shows a long text on a scrolling page below a fixed bar. addYinSi asks the manager again and
 * again until there is a text, and only then loads the layout, sets the text and creates the
 * scroll view, so the view must take touches without one. scrolling_ records at the start of a
 * touch whether the scroll view took it, and the moves and the end follow that choice.
 */
#include "ads/promotion/KWYinSiView.h"

#include "ads/server/KWYinSiManager.h"
#include "app/ScreenManager.h"
#include "engine/widgets/Label.h"

namespace game {
namespace {

/// Sets the text from `first` downwards and returns its height. A label is one texture and cannot be of any height, so
/// a long text goes on in further ones.
float typeset(Label& first, const std::string& text, float fontSize) {
  constexpr std::size_t kLinesPerLabel = 20;
  TextStyle style = first.style();
  style.fontSize = fontSize;
  style.box.height = 0;
  // The further labels are made from this same style, so it has to be complete before the loop.
  first.setStyle(style);
  const std::vector<std::string> lines = KWYinSiManager::decodeNeiRongQie(text, "\n");
  float height = 0;
  // 45 lines make three labels of 20, 20 and 5 lines.
  for (std::size_t start = 0; start < lines.size(); start += kLinesPerLabel) {
    std::string part = lines[start];
    for (std::size_t i = start + 1; i < std::min(lines.size(), start + kLinesPerLabel); ++i) part += '\n' + lines[i];
    Label& label = start == 0 ? first : *first.parent()->addChild(create<Label>(style));
    label.setText(std::move(part));
    label.setAnchor(first.anchor());
    // Labels hang below the first by the height used so far: after two of 300 and 280, the third
    // is 580 lower. The height is read only after the text is set, as it depends on it.
    label.setPosition(first.position() - Vec2{0, height});
    height += label.size().height;
  }
  return height;
}

}  // namespace

void KWYinSiView::onRun() {
  setModal(true);
  addGrayLayer();
  setUIBgNode(addChild(ReaderManager::getNodeFromStudio("kwad/kwad_hengping/kwad_yinsi_bj.csb", ALIGN_CENTER,
                                                        SCALE_COVER, kPromotionSize)));
  Node* bar = addChild(ReaderManager::getNodeFromStudio("kwad/kwad_hengping/kwad_yinsi_fanhui.csb", ALIGN_TOP_CENTER,
                                                        SCALE_STRETCH_X, kPromotionSize));
  bar->setName("fanhui");
  Node& back = bar->at("fanhui");
  back.setX(back.position().x + director().safeArea().x);
  addButton(back, [this] { addExitAction(); });
  addYinSi();
  addComeAction();
}

void KWYinSiView::addYinSi() {
  constexpr float kSpaceBelow = 50;
  const Size window = director().windowSize();
  const std::string text = KWYinSiManager::getInstance()->getYinSiInfo();
  // An empty text means that there is none yet, so the method ends here and runs again later.
  if (text.empty()) {
    addSpinner(*this, window.centre(), ScreenManager::getScreenSmallScale());
    return after(kRetrySeconds, [this] { addYinSi(); });
  }
  removeChild("loader_view");
  setUINode(ReaderManager::getNodeFromStudio("kwad/kwad_hengping/kwad_yinsi.csb", ALIGN_TOP_CENTER, SCALE_FIT,
                                             kPromotionSize));
  const float textHeight = typeset(ui<Label>("info"), text, isChineseTag() ? 18 : 12) + kSpaceBelow;
  // Rounded down, so that the page overlaps the bar by less than one unit and leaves no gap below
  // it.
  const float barHeight = std::floor(at("fanhui/tiao").size().height * at("fanhui").scale().y);
  scroll_ = &addPageScroll(window.height - barHeight, layout());
  // The text was measured in the layout's units and is brought to the window's by the scale. A
  // window 1000 high, a scale of 0.5 and a text of 4000 give 250 + 2000 = 2250.
  setPageHeight(*scroll_, layout(), window.height / 4 + layout().scale().x * textHeight);
}

bool KWYinSiView::onTouchBegan(const Touch& touch) {
  PromotionView::onTouchBegan(touch);
  // The base looks for a button first, and the scroll view is asked only if there was none. The
  // flag is set anew on each touch, so an earlier scroll cannot carry over.
  scrolling_ = isSettled() && !getClickNode() && scroll_ && scroll_->onTouchBegan(touch);
  return true;
}

void KWYinSiView::onTouchMoved(const Touch& touch) {
  if (scrolling_) scroll_->onTouchMoved(touch);
}

void KWYinSiView::onTouchEnded(const Touch& touch) {
  if (scrolling_) return scroll_->onTouchEnded(touch);
  PromotionView::onTouchEnded(touch);
}

}  // namespace game

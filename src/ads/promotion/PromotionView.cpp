/*
 * Gives promotion views their shared behaviour: entering hides the host's banner if asked and
 * moves ahead of older views for touches, and leaving may bring the banner back. Slides lower the
 * opacity, which holds touches off until it is 255 again. For a scrolling page, addPageScroll
 * comes first and setPageHeight then sizes it.
 */
#include "ads/promotion/PromotionView.h"

#include "ads/SDKManager.h"
#include "ads/server/KWAppManager.h"
#include "ads/server/LocaleTags.h"
#include "services/EffectManager.h"

namespace game {

void PromotionView::onEnter() {
  if (banner_ != Banner::Untouched) {
    // This must be read before hideBanner, because onExit decides by it whether a BackIfWanted
    // banner returns.
    bannerWasVisible_ = SDKManager::getInstance()->getBannerVisible();
    SDKManager::getInstance()->hideBanner();
  }
  SUIADView::onEnter();
  // A scene switch restarts the popups' count but leaves these popups open. The newest must still come first.
  for (Node* sibling : parent()->children()) {
    // Lower numbers are served first: at -3 beside an older view at -5, this one moves to -6.
    const auto* older = dynamic_cast<PromotionView*>(sibling);
    if (older && older != this) listenForTouches(std::min(touchPriority(), older->touchPriority() - 1));
  }
}

void PromotionView::onExit() {
  if (bannerWasVisible_ || banner_ == Banner::AlwaysBack) SDKManager::getInstance()->showBanner();
}

bool PromotionView::onTouchBegan(const Touch& touch) {
  setClickNode(nullptr);
  return !isSettled() || SUIADView::onTouchBegan(touch);
}

void PromotionView::addComeAction() {
  slideIn(*this, -director().windowSize().width);
}

void PromotionView::addExitAction() {
  slideOut(*this, -director().windowSize().width);
}

void PromotionView::slideIn(Node& part, float fromX) {
  const Vec2 home = part.position();
  setOpacity(kArrivingOpacity);
  part.setX(fromX);
  // Full opacity returns only with the last step, so isSettled stays false for the whole slide.
  part.run(sequence({moveTo(kSlideSeconds, home), call([this] { setOpacity(255); })}));
}

void PromotionView::slideOut(Node& part, float toX) {
  setOpacity(kArrivingOpacity);
  part.run(sequence({moveTo(kSlideSeconds, {toX, part.position().y}), call([this] { removeFromParent(); })}));
}

ScrollView& PromotionView::addPageScroll(float height, Node& page) {
  const Size view{director().windowSize().width, height};
  ScrollView* scroll = addChild(create<ScrollView>(view, ScrollView::Direction::Vertical));
  scroll->setName("scroll_view");
  scroll->container().addChild(&page);
  return *scroll;
}

void PromotionView::setPageHeight(ScrollView& scroll, Node& page, float height) {
  scroll.setContentSize({scroll.size().width, height});
  // The content grows upwards, so a page laid out for a window 680 high rises by 320 when the
  // height is 1000. The shift adds to the present y, so a second call moves the page again.
  page.setY(page.position().y + height - director().windowSize().height);
  scroll.setOffset(scroll.minOffset());
}

bool PromotionView::isChineseTag() {
  return KWAppManager::getInstance()->getCountry() == kChineseTag;
}

void PromotionView::addSpinner(Node& parent, Vec2 position, float scale, int opacity) {
  if (parent.child("loader_view")) return;
  Sprite* spinner = parent.addChild(create<Sprite>("kwad/loading.png"));
  spinner->setName("loader_view");
  spinner->setPosition(position);
  spinner->setScale(scale);
  spinner->setOpacity(opacity);
  spinner->run(spin(2));
}

}  // namespace game

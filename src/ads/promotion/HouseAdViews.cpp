/*
 * Shows KWADManager's current ad, either as a picture popup or as a video that makes way for the
 * picture. Both views take their close and open buttons from addAdButtons, which starts the exit
 * slide and then tells the manager. The video view builds its picture frame first and keeps it
 * hidden; the player's completion event brings it in.
 */
#include "ads/promotion/HouseAdViews.h"

#include "ads/SDKManager.h"
#include "ads/server/KWADManager.h"
#include "app/ScreenManager.h"
#include "services/EffectManager.h"

namespace game {
namespace {

float windowWidths(float count) {
  return count * director().windowSize().width;
}

KWAD_TYPE currentAd() {
  // Without an ad this is a default-constructed entry, so callers can read its fields without a
  // check.
  return KWADManager::getInstance()->ad().value_or(KWAD_TYPE{});
}

Sprite& addSprite(Node& parent, const char* file, const char* name, Vec2 position) {
  Sprite* sprite = parent.addChild(create<Sprite>(file));
  sprite->setName(name);
  sprite->setPosition(position);
  return *sprite;
}

/// Stretches the ad's picture behind a window of the frame. False while there is no picture.
bool addPicture(Node& frame, const Rect& window) {
  const std::shared_ptr<Texture> image = currentAd().image;
  if (!image) return false;
  Sprite* picture = frame.addChild(create<Sprite>(image), -1);
  picture->setPosition(window.centre());
  // The axes are scaled separately, so the picture fills the window even if its proportions
  // change: 312 by 400 in a window of 624 by 400 gets the scales 2 and 1.
  picture->setScale({window.width / picture->size().width, window.height / picture->size().height});
  return true;
}

}  // namespace

void HouseAdView::addAdButtons(Node& close, Node& frame) {
  addButton(close, [this] {
    addExitAction();
    KWADManager::getInstance()->closeKWAD();
  });
  const auto open = [] { KWADManager::getInstance()->clickKWAD(); };
  addButton(frame, open, {.pop = 0});
}

void KWADView::onRun() {
  loadPopup("kwad/kwad_hengping/kwad_chaye.csb", kPromotionSize);
  if (isChineseTag()) ui<Sprite>("play").setImage("kwad/kwad_hengping/play_z.png");
  effects().playShake(ui("play"), true);
  // The layout's icon serves as the window's measure and as a placeholder. It goes only after a
  // picture has been added, so without one it stays.
  if (addPicture(ui("chaye"), ui("chaye/icon").box())) ui("chaye/icon").removeFromParent();
  addAdButtons(ui("close"), ui("chaye"));
  addComeAction();
}

void KWADView::addComeAction() {
  slideIn(layout(), windowWidths(-0.5f));
}

void KWADView::addExitAction() {
  // A layout centred in a window 1000 wide goes from 500 to -500, which is where addComeAction
  // starts.
  slideOut(layout(), layout().position().x - windowWidths(1));
}

void KWADVideoView::onRun() {
  // In the frame's own coordinates, before its scale: x from 40 to 664 and y from 350 to 750.
  constexpr Rect kPictureWindow{40, 350, 624, 400};
  const Size window = director().windowSize();
  setModal(true);
  addGrayLayer();
  Sprite& frame = addSprite(*this, "kwad/bg.png", "ad", window.centre());
  frame.setScale(ScreenManager::getScreenSmallScale(frame.size()) * 0.8f);
  frame.setVisible(false);
  addPicture(frame, kPictureWindow);
  addAdButtons(addSprite(frame, "kwad/X.png", "close", {653.8f, 1010.3f}), frame);
  addSprite(frame, "kwad/play.png", "play", {351.5f, 63.9f});

  auto* video = addChild(create<VideoPlayer>(SDKManager::kHostClass));
  video->setName("video");
  video->setSize(window);
  video->setPosition(window.centre());
  video->play(currentAd().video_url, std::bind_front(&KWADVideoView::addVideoCallback, this));
}

void KWADVideoView::addVideoCallback(VideoPlayer& sender, VideoPlayer::Event event) {
  if (event != VideoPlayer::Event::Completed) return;
  // The player moves one window width to the right before the picture comes in. Its removal is
  // last because the sequence runs on the player itself.
  sender.run(sequence({moveTo(kSlideSeconds, director().windowSize().at({1.5f, 0.5f})),
                       call([this] { addComeAction(); }), removeSelf()}));
}

void KWADVideoView::addComeAction() {
  at("ad").setVisible(true);
  slideIn(at("ad"), windowWidths(-0.5f));
}

void KWADVideoView::addExitAction() {
  slideOut(at("ad"), windowWidths(1.5f));
}

}  // namespace game

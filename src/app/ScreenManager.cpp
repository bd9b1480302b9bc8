/*
 * Runs a scene switch as a timed chain under a loading cover: clear the old scene, purge the
 * assets, build the new one, lift the cover. The root layers stay and only their children change.
 * Without a cover the main layer is emptied and refilled within the one call, as at launch. The
 * rest is scale arithmetic on the window's size.
 */
#include "app/ScreenManager.h"

#include "ads/promotion/AppWidgets.h"
#include "ads/server/KWAppManager.h"
#include "ads/server/KWYinSiManager.h"
#include "ads/server/LocaleTags.h"
#include "app/LoadingView.h"
#include "app/RootLayers.h"
#include "app/SceneTable.h"
#include "app/bar/ButtonLayer.h"
#include "engine/Assets.h"
#include "framework/SUIView.h"
#include "framework/selection/SelectOperateManager.h"
#include "management/hud/ZhuUiView.h"
#include "services/HeadManager.h"
#include "services/LanguageManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

/// Brings what outlives a scene into the language that was just picked.
void applyLanguageChoice() {
  KWAppManager::getInstance()->changeLanguage(isChinese() ? kChineseTag : kEnglishTag);
  // With the text gone, the next getYinSiInfo asks the server again, now in the new language.
  KWYinSiManager::getInstance()->clearYinSi();
  LanguageManager::getInstance()->setIsXiuGai(false);
  hud().changeLanguage();
  buttonBar().moreGamesButton().changeLanguage();
}

// Multiplies the scales up to the root: a node at 0.5 in a parent at 0.8 gives 0.4.
Vec2 scaleOnScreen(const Node& node) {
  return node.parent() ? node.scale() * scaleOnScreen(*node.parent()) : node.scale();
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE scene, bool loading) {
  SelectOperateManager::getInstance()->removeSelectOperate();
  SUIManager::getInstance()->setSUIView_index(0);
  currentScene_ = scene;
  switching_ = true;
  buttonBar().setNextVisible(false);
  // This also removes the cover of a switch still under way, and with it the sequence that runs on
  // it. That is how a second switch cancels the first.
  EffectLayer::getInstance()->removeAllChildren();
  XinShouLayer::getInstance()->removeAllChildren();
  if (!loading) {
    MainLayer::getInstance()->removeAllChildren();
    return loadingCallBack();
  }
  auto* cover = EffectLayer::getInstance()->addChild(create<LoadingView>(), EffectLayer::kCoverZ);
  // The steps fall at 0.6, 1.0, 1.3 and 1.5 s, and the cover takes 1.5 s more to go. The purge
  // sits between clearing and building, when the old views are gone and the new ones have loaded
  // nothing yet.
  cover->run(sequence({delay(0.6f), call([this] { clearOldScene(); }),    //
                       delay(0.4f), call([] { assets().purge(); }),       //
                       delay(0.3f), call([this] { loadingCallBack(); }),  //
                       delay(0.2f), call([cover] { cover->onClear(); })}));
}

void ScreenManager::clearOldScene() {
  UiLayer::getInstance()->removeAllChildren();
  MainLayer::getInstance()->removeAllChildren();
  sounds().stopAllEffect();
  MainLayer::getInstance()->setUINode(nullptr);
  // The old scene ran on since the switch began, and may have put up new hints.
  hands().removeClickHead();
  hands().removeMoveHead();
  hands().removeGuideHead();
  hands().removeToolHead();
  // This is the moment for it: the cover hides the change, and the next view is not built yet.
  if (LanguageManager::getInstance()->getIsXiuGai()) applyLanguageChoice();
}

void ScreenManager::loadingCallBack() {
  // Lowered before createSceneView, so code that runs while the view is built already sees
  // isSwitching as false.
  switching_ = false;
  if (currentScene_ != SCENE_LOGO) sounds().playBgSound("sound/bg.mp3");
  if (director().scene()) hud().changeScene();
  buttonBar().changeScene();
  MainLayer::getInstance()->addUINode(createSceneView(currentScene_));
}

float ScreenManager::getScreenBigScale(Size size) {
  // For a size of 1024 x 768 in a window of 2048 x 768 the ratios are 2 and 1: the larger covers
  // the window, the smaller fits into it.
  return std::max(getScreenFullScaleX(size.width), getScreenFullScaleY(size.height));
}

float ScreenManager::getScreenSmallScale(Size size) {
  return std::min(getScreenFullScaleX(size.width), getScreenFullScaleY(size.height));
}

float ScreenManager::getScreenFullScaleX(float width) {
  return director().windowSize().width / width;
}

float ScreenManager::getScreenFullScaleY(float height) {
  return director().windowSize().height / height;
}

float ScreenManager::getScreenNodeScaleX(const Node& node) {
  return scaleOnScreen(node).x;
}

float ScreenManager::getScreenNodeScaleY(const Node& node) {
  return scaleOnScreen(node).y;
}

Sprite* ScreenManager::createWindowCover(const std::string& file) {
  auto* cover = create<Sprite>(file);
  cover->setPosition(director().windowSize().centre());
  cover->setSize(director().windowSize());
  return cover;
}

}  // namespace game

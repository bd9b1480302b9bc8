/*
 * Prepares what the first scene switch relies on, in one pass: the search paths, the saved game,
 * two requests to the ad server and then the tree of layers. The layers are singletons hung into a
 * scene that is already running, and ScreenManager later only changes what they hold.
 */
#include "app/GameMain.h"

#include "ads/SDKManager.h"
#include "ads/server/KWAppManager.h"
#include "ads/server/Reports.h"
#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "app/bar/ButtonLayer.h"
#include "engine/Assets.h"
#include "engine/fx/Particles.h"
#include "management/hud/ZhuUiView.h"
#include "management/progress/RenWuManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

/// The dark strip in the top right corner that the host's banner lies on.
Node* createBannerPlaceholder() {
  const auto height = static_cast<float>(SDKManager::getInstance()->getBannerHeight());
  const auto width = static_cast<float>(SDKManager::getInstance()->getBannerWidth());
  auto* mark = create<Sprite>("ad.png");
  mark->setName(SDKManager::kBannerName);
  mark->setAnchor({0.5f, 0});
  // The anchor is the middle of the bottom edge. In a window of 1024 x 768 a banner of 320 x 50
  // puts it at (864, 718), so the strip reaches exactly to the top and right edges.
  mark->setPosition(director().windowSize().at({1, 1}) - Vec2{width / 2, height});
  mark->setVisible(false);
  Sprite* strip = mark->addChild(create<Sprite>("hei.png"), -1);
  strip->setAnchor({0.5f, 0});
  strip->setPosition(mark->size().at({0.5f, 0}));
  strip->setSize({width, height});
  return mark;
}

Node* createAmbientParticles() {
  auto* motes = create<Particles>("particle/beijng/particle_tu.plist");
  motes->setPosition(director().windowSize().centre());
  motes->setScale(ScreenManager::getScreenSmallScale());
  return motes;
}

}  // namespace

void GameMain::onRun() {
  // Without a seed drand48 and its kin would give the same numbers in each run.
  srand48(wallClock());
  for (const char* folder : {"common", "sound", "particle"}) assets().addSearchPath(folder);
  Node* scene = create<Node>();
  director().runScene(scene);
  // The save is read before the layers are made, so that nothing built below sees the state from
  // before it.
  saves().readLocal();
  KWAppManager::getInstance()->onLoadAppHttp();
  KWCheckManager::getInstance()->onCheckHttp();

  scene->addChild(MainLayer::getInstance());
  scene->addChild(ButtonLayer::getInstance());
  Node* display = scene->addChild(create<ZhuUiView>());
  display->setName(kHudName);
  // The HUD starts hidden; each scene switch tells it through changeScene which scene is coming.
  display->setVisible(false);
  scene->addChild(UiLayer::getInstance());
  scene->addChild(XinShouLayer::getInstance());
  scene->addChild(EffectLayer::getInstance());
  RenWuManager::getInstance()->addRenWu();

  scene->addChild(createBannerPlaceholder());
  scene->addChild(createAmbientParticles());
}

}  // namespace game

/*
 * Maps a scene to a function that makes its view, and asks for an ad just before that.
 * ScreenManager calls createSceneView as the last step of a switch and hands the result to
 * MainLayer.
 */
#include "app/SceneTable.h"

#include "ads/ADManager.h"
#include "ads/SDKManager.h"
#include "app/HomeView.h"
#include "app/LogoView.h"
#include "management/farm/NongChangView.h"
#include "management/ranch/MuChangView.h"
#include "management/restaurant/CanTingView.h"
#include "management/restaurant/CangKuView.h"
#include "recipes/burger/HanBaoView.h"
#include "recipes/butter_potato/HuangYouTuDouView.h"
#include "recipes/curry_chicken/GaLiJiRouView.h"
#include "recipes/fried_fish/JianSanWenYuView.h"
#include "recipes/fried_shrimp/ZhaXiaView.h"
#include "recipes/juice/GuoZhiView.h"
#include "recipes/potato_salad/TuDouShaLaView.h"
#include "recipes/steak/NiuPaiView.h"
#include "state/DataManager.h"

namespace game {
namespace {

struct SceneRow {
  CURRENTSCENE scene;
  Node* (*build)();
};

// Gives each view class a plain function of one common type, which is what lets a constant table
// hold them all.
template <class View>
Node* build() {
  return create<View>();
}

// clang-format off
constexpr SceneRow kScenes[] = {
    {SCENE_LOGO, build<LogoView>},
    {SCENE_HOME, build<HomeView>},
    {SCENE_CANTING, build<CanTingView>},
    {SCENE_CANGKU, build<CangKuView>},
    {SCENE_MUCHANG, build<MuChangView>},
    {SCENE_NONGCHANG, build<NongChangView>},
    {SCENE_HUANGYOUTUDOU, build<HuangYouTuDouView>},
    {SCENE_TUDOUSHALA, build<TuDouShaLaView>},
    {SCENE_JIANSANWENYU, build<JianSanWenYuView>},
    {SCENE_GALIJIROU, build<GaLiJiRouView>},
    {SCENE_ZHAXIA, build<ZhaXiaView>},
    {SCENE_HANBAO, build<HanBaoView>},
    {SCENE_NIUPAI, build<NiuPaiView>},
    {SCENE_GUOZHI, build<GuoZhiView>},
};
// clang-format on

void showAdBefore(CURRENTSCENE scene) {
  if (scene == SCENE_HOME) {
    // The flag means that the title screen has been shown before: a visit that finds it unset has
    // no ad and sets it, and later ones ask for the ad.
    if (DataManager::getInstance()->getFirstHome()) SDKManager::getInstance()->showCBInterstial();
    DataManager::getInstance()->setFirstHome(true);
  } else if (scene >= SCENE_CANTING && scene <= SCENE_GUOZHI) {
    // The range relies on the order of CURRENTSCENE. It runs from the restaurant to the last
    // recipe; the map lies just before it and gets no ad. A new scene gets one only if its value
    // falls inside.
    ADManager::getInstance()->showInterstial();
  }
}

}  // namespace

Node* createSceneView(CURRENTSCENE scene) {
  showAdBefore(scene);
  // The table need not follow the enum, as rows are found by their scene and not by index.
  const SceneRow* row = std::ranges::find(kScenes, scene, &SceneRow::scene);
  return row == std::end(kScenes) ? nullptr : row->build();
}

}  // namespace game

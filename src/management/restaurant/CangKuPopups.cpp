/*
 * Two popups that lead out of the warehouse. The first asks whether to go to one place, and the
 * caption left visible is its only record of which. The second lets the player cook the chosen
 * dish again in its own scene or have it through a video, in which case addShiPin finishes the
 * dish and returns to the restaurant.
 */
#include "management/restaurant/CangKuPopups.h"

#include "management/restaurant/CaiManager.h"
#include "services/LanguageManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

struct Destination {
  const char* caption;
  const char* englishCaption;
  CURRENTSCENE scene;
};

// The caption is both the node's name in the layout and the value that addMuBiao compares with.
constexpr Destination kDestinations[] = {
    {"cangku", "ying/wenzi_1.png", SCENE_CANGKU},
    {"nongchang", "ying/wenzi_2.png", SCENE_NONGCHANG},
    {"muchang", "ying/wenzi_3.png", SCENE_MUCHANG},
};

}  // namespace

void CangKuQianWangView::onRun() {
  const Node& frame = loadPopup("vx_csb/ui_qianwang.csb").at("kuang");
  useEnglishArt(frame.at<Sprite>("queding"), "ying/shi.png");
  useEnglishArt(frame.at<Sprite>("quxiao"), "ying/fou.png");
  for (const Destination& place : kDestinations) useEnglishArt(frame.at<Sprite>(place.caption), place.englishCaption);
  // While the tutorial runs, only the way onward can be pressed, and only at its own step; staying
  // is refused throughout.
  const auto mayGo = [] { return !tutorial().isRunning() || tutorial().advance(14, 15); };
  const auto mayStay = [] { return !tutorial().isRunning(); };
  addButton("kuang/queding", [this] { go(); }, {.onPress = mayGo});
  addButton("kuang/quxiao", [this] { close(); }, {.onPress = mayStay});
  after(0.5f, [this] { addXinShou(); });
}

void CangKuQianWangView::addMuBiao(const std::string& place) {
  // A name that matches none of the captions hides them all, and go() then changes no scene.
  for (const Destination& each : kDestinations) ui("kuang").at(each.caption).setVisible(each.caption == place);
}

void CangKuQianWangView::addXinShou() {
  if (tutorial().advance(13, 14)) tutorial().addStep(ui("kuang/queding"));
}

void CangKuQianWangView::go() {
  close();
  for (const Destination& place : kDestinations) {
    if (ui("kuang").at(place.caption).isVisible()) changeScene(place.scene);
  }
}

void CangKuKuaiSuView::onRun() {
  loadPopup("vx_csb/ui_zhizuokuaisu.csb");
  useEnglishArt(ui<Sprite>("zhizuo"), "ying/5.png");
  ui("shipin/cn").setVisible(isChinese());
  ui("shipin/en").setVisible(!isChinese());
  addButton("zhizuo", [this] { leaveFor(dishes().getCai(dishes().getZhiZuoCai()).scene); });
  addButton("shipin", [this] { RewardVideoManager::getInstance()->requestVideo(*this); }, {.pop = 0.85f});
  addButton("close", [this] { close(); });
  addXinXi();
}

void CangKuKuaiSuView::addXinXi() {
  ui("guang").run(spin(3));
  ui<Sprite>("icon").setImage(dishPicture(dishes().getZhiZuoCai()));
}

void CangKuKuaiSuView::addShiPin() {
  // The portions must be stocked before the switch, as the counter reads them when it is built.
  dishes().finishCooking();
  leaveFor(SCENE_CANTING);
}

/// The popup outlives the start of the switch, and must not make the dish again from ingredients that are gone.
void CangKuKuaiSuView::leaveFor(CURRENTSCENE scene) {
  clearEvent(true);
  changeScene(scene);
}

}  // namespace game

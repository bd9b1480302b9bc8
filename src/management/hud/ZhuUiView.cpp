/*
 * Builds the HUD from five panels and keeps it current by polling the managers every half second,
 * so no manager has to report a change. Presses on the buttons, except for Next, go through
 * acceptPress(), where a tutorial or a pending level-up can turn them down. When the scene
 * changes, changeScene() decides which panels and buttons show. Presses that concern the scene's
 * own view reach it through a listener interface, and do nothing there if the view does not
 * implement it.
 */
#include "management/hud/ZhuUiView.h"

#include "ads/SDKManager.h"
#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "engine/widgets/LoadingBar.h"
#include "framework/SceneHooks.h"
#include "management/economy/ChongZhiView.h"
#include "management/economy/CunQianGuanManager.h"
#include "management/economy/CunQianGuanView.h"
#include "management/economy/JinBiManager.h"
#include "management/farm/NongChangManager.h"
#include "management/progress/ChengJiuManager.h"
#include "management/progress/ChengJiuView.h"
#include "management/progress/DengJiManager.h"
#include "management/progress/RenWuManager.h"
#include "management/progress/RenWuView.h"
#include "management/ranch/MuChangManager.h"
#include "management/restaurant/CaiDanView.h"
#include "management/restaurant/CangKuView.h"
#include "management/restaurant/ZhuangXiuView.h"
#include "services/EffectManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 0.5f;
/// The scales at which the layouts hold the buttons.
constexpr float kRoundButtonScale = 1.5f;
constexpr float kNextButtonScale = 0.73f;

/// The steps of the main tutorial that are taken by pressing a button of the HUD.
struct Lesson {
  int step;
  std::string_view button;
  bool ringedByHud;  ///< Otherwise the farm puts the ring there.
};
// The names must equal those passed to add() in addButtons(), because acceptPress() compares the
// two.
constexpr Lesson kLessons[] = {{21, "shengji", false},
                               {24, "shengji_guanbi", false},
                               {25, "canting", false},
                               {33, "renwu", true},
                               {36, "chengjiu", true}};
constexpr int kOpenMenuStep = 44;

const Lesson* currentLesson() {
  // A failed search yields the end of the table, which is turned into null below so that callers
  // can simply test the pointer.
  const Lesson* lesson = std::ranges::find(kLessons, tutorial().getXinShouIndex(), &Lesson::step);
  return lesson == std::end(kLessons) ? nullptr : lesson;
}

/// A tutorial allows only the button that it points at, and moves on with the press.
bool acceptPress(std::string_view button) {
  if (tutorial().isRunning()) {
    const Lesson* lesson = currentLesson();
    // pass() stands last, so pressing the wrong button leaves the tutorial where it is.
    return lesson && lesson->button == button && tutorial().pass(lesson->step);
  }
  // The menu lesson accepts one press, on "caidan" at step 44. That takes the ring away and moves
  // the lesson to 45; at its other steps the buttons stay blocked.
  if (tutorial().isMenuLessonShowing()) {
    if (tutorial().getCaiDanXinShouIndex() != kOpenMenuStep || button != "caidan") return false;
    tutorial().removeQuan();
    tutorial().setCaiDanXinShouIndex(kOpenMenuStep + 1);
    return true;
  }
  // Outside the tutorials, a level-up that is still pending blocks the buttons.
  return !DengJiManager::getInstance()->getIsShengJi();
}

template <class Listener>
Listener* sceneAs() {
  // Null if the current view does not implement the interface, so callers must test the result.
  return dynamic_cast<Listener*>(MainLayer::getInstance()->getUINode());
}

void visitWarehouse() {
  CangKuView::openFor(0);
}

}  // namespace

ZhuUiView& hud() {
  // Looked up anew with each call, so it needs a running scene that holds the HUD under this name,
  // and the reference should not be kept beyond that scene.
  return director().scene()->at<ZhuUiView>(kHudName);
}

void ZhuUiView::onRun() {
  const auto addPanel = [this](const char* file, ALIGNTYPE align) {
    return addChild(ReaderManager::getNodeFromStudio(file, align, SCALE_FIT));
  };
  top_ = addPanel("vx_csb/zhu_ui_shang.csb", ALIGN_LEFT_TOP);
  left_ = addPanel("vx_csb/zhu_ui_zuo.csb", ALIGN_LEFT_BOTTOM);
  right_ = addPanel("vx_csb/zhu_ui_you.csb", ALIGN_RIGHT_BOTTOM);
  next_ = addPanel("vx_csb/zhu_ui_you1.csb", ALIGN_RIGHT_BOTTOM);
  corner_ = addPanel("vx_csb/zhu_ui_youshang.csb", ALIGN_RIGHT_TOP);

  // Clear of a display cut-out, and of the banner.
  for (Node* panel : {top_, left_}) panel->setX(panel->position().x + director().safeArea().x);
  corner_->setY(corner_->position().y - static_cast<float>(SDKManager::getInstance()->getBannerHeight()));

  effects().playScale(button("xiayibu"), kNextButtonScale, kNextButtonScale);
  effects().playScaleMan(piggyBank());
  changeLanguage();
  addTanHaoInit();
  addButtons();
  // The calls stand before the delay, so the first pass fills in the figures without waiting half
  // a second.
  run(forever({call([this] {
                 changeXinXi();
                 changeCunQianGuan();
                 addTanHao();
               }),
               delay(kRefreshSeconds)}));
}

Node& ZhuUiView::button(std::string_view name) const {
  // The first match wins, so a button's name must be unique across the panels.
  for (const Node* panel : children()) {
    if (Node* found = panel->child(name)) return *found;
  }
  // Buttons inside "xinxi" are one level deeper, where the search above does not look. "chognzhi"
  // is found this way.
  return top_->at("xinxi").at(name);
}

void ZhuUiView::addButtons() {
  // Next is taken whatever else is going on.
  const auto goOn = [this] {
    // Hidden before the view hears of the press, so that a handler which shows the button again at
    // once is not undone.
    addNextVisible(false);
    if (auto* dish = sceneAs<NextListener>()) dish->onNext();
  };
  addButton(button("xiayibu"), goOn, {.pop = kNextButtonScale});

  // The press test keeps `name` as a view for as long as the button lives, so pass only string
  // literals, as all the calls below do.
  const auto add = [this](std::string_view name, std::function<void()> action, float pop = kRoundButtonScale) {
    addButton(button(name), std::move(action), {.pop = pop, .onPress = [name] { return acceptPress(name); }});
  };
  add("chognzhi", openPopup<ChongZhiView>, 1);
  add("shengji", [this] { setUpgradeMode(true); });
  add("shengji_guanbi", [this] { setUpgradeMode(false); });
  add("zhuangxiu", openPopup<ZhuangXiuView>);
  add("renwu", openPopup<RenWuView>);
  add("chengjiu", openPopup<ChengJiuView>);
  add("caidan", openPopup<CaiDanView>, 0.9f);
  // The qualifier is needed: plain changeScene would name the HUD's own method, which takes no
  // argument.
  add("canting", [] { game::changeScene(SCENE_CANTING); });
  add("muchang", [] { game::changeScene(SCENE_MUCHANG); });
  add("nongchang", [] { game::changeScene(SCENE_NONGCHANG); });
  add("cangku", visitWarehouse, 1);
  add("cangku_muchang", visitWarehouse);
  add("cangku_nongchang", visitWarehouse);
  add("cunqianguan", openPopup<CunQianGuanView>, 0);
}

void ZhuUiView::setUpgradeMode(bool on) {
  left_->setVisible(!on);
  right_->setVisible(!on);
  button("shengji").setVisible(!on);
  button("shengji_guanbi").setVisible(on);
  // The view gets the same call for entering and for leaving, and is not told which of the two it
  // is.
  if (auto* land = sceneAs<UpgradeListener>()) land->addShengJi();
}

void ZhuUiView::changeScene() {
  const CURRENTSCENE scene = currentScene();
  // Both ranges rely on the order of CURRENTSCENE; a scene inserted between their ends would count
  // as managing or cooking.
  const bool managing = scene >= SCENE_CANTING && scene <= SCENE_NONGCHANG;
  const bool cooking = scene >= SCENE_HUANGYOUTUDOU && scene <= SCENE_GUOZHI;
  setVisible(scene != SCENE_HOME);
  top_->setVisible(managing || cooking);
  next_->setVisible(cooking);
  for (Node* panel : {left_, right_, corner_}) panel->setVisible(managing);

  // Next starts hidden and waits for addNextVisible(). "shengji_guanbi" is hidden too, so arriving
  // in a scene also undoes the button swap of upgrade mode.
  const std::pair<std::string_view, bool> shown[] = {
      {"xiayibu", false},
      {"caidan", managing},
      {"cangku", scene == SCENE_CANTING},
      {"zhuangxiu", scene == SCENE_CANTING},
      {"canting", scene != SCENE_CANTING},
      {"shengji", scene == SCENE_MUCHANG || scene == SCENE_NONGCHANG},
      {"shengji_guanbi", false},
      {"muchang", scene != SCENE_MUCHANG},
      {"nongchang", scene != SCENE_NONGCHANG},
      {"cangku_muchang", scene == SCENE_MUCHANG},
      {"cangku_nongchang", scene == SCENE_NONGCHANG},
  };
  for (const auto& [name, visible] : shown) button(name).setVisible(visible);
  after(1.5f, [this] { addXinShou(); });
}

void ZhuUiView::changeLanguage() {
  left_->at<Sprite>("caidan").setImage(isChinese() ? "VX/CT/caidananniu.png" : "ying/caidananniu.png");
  top_->at<Sprite>("xinxi/chognzhi").setImage(isChinese() ? "VX/UI/shuzhikuang/chognzhi.png" : "ying/chognzhi.png");
}

void ZhuUiView::addNextVisible(bool visible) {
  Node& next = button("xiayibu");
  next.setVisible(visible);
  if (visible) particles().addChuXianParticle(next);
}

void ZhuUiView::addXinShou() {
  const Lesson* lesson = currentLesson();
  // Steps 33 and 36 are ringed here, and only in the restaurant. For the other steps in the table
  // the farm's view places the ring.
  if (currentScene() == SCENE_CANTING && lesson && lesson->ringedByHud) tutorial().addStep(button(lesson->button));
}

void ZhuUiView::changeXinXi() {
  const DengJiManager& progress = *DengJiManager::getInstance();
  const int level = progress.getDengJi();
  // While a level-up is pending, and at the top, the gauge is that of the level just completed.
  const bool full = progress.getIsShengJi() || level >= DengJiManager::kTopLevel;
  // The level has already risen while a level-up is pending. Going from 4 to 5 below the top,
  // `level` is 5, the goal is that of level 4, the bar is full and the figure still says 4. Once
  // that is settled, the goal is that of level 5 and the real count shows.
  const int goal = DengJiManager::getShengJiMax(full ? std::min(level, DengJiManager::kTopLevel) - 1 : level);
  const int served = full ? goal : progress.getLiaoLiShu();
  top_->at<LoadingBar>("xinxi/dengji_bar").setFraction(served, goal);
  levelFigure().setNumber(progress.getIsShengJi() ? level - 1 : level);
  top_->at<Label>("xinxi/dengji/jingyan").setNumber(served);
  top_->at<Label>("xinxi/dengji/jingyan_max").setNumber(goal);
  goldFigure().setNumber(JinBiManager::getInstance()->getJinBi());
}

void ZhuUiView::changeCunQianGuan() {
  piggyBank().at<Label>("num").setNumber(CunQianGuanManager::getInstance()->getCunQianGuanQian());
}

void ZhuUiView::addTanHaoInit() {
  // The pulse is started once per badge. addTanHao() then only switches visibility, so polling
  // does not restart it.
  for (const char* name : {"shengji", "muchang", "nongchang", "chengjiu", "renwu"}) effects().playScale(badge(name));
}

void ZhuUiView::addTanHao() {
  const int gold = JinBiManager::getInstance()->getJinBi();
  // This badge concerns only the place the player is in, while the next two watch the farm and the
  // ranch from any scene.
  badge("shengji").setVisible((currentScene() == SCENE_NONGCHANG && farm().hasUpgradeFor(gold)) ||
                              (currentScene() == SCENE_MUCHANG && ranch().hasUpgradeFor(gold)));
  badge("nongchang").setVisible(farm().hasFinishedGrowing());
  badge("muchang").setVisible(ranch().hasFinishedGrowing());

  const bool achieved = !ChengJiuManager::getInstance()->getChengJiuNew().empty();
  badge("chengjiu").setVisible(achieved);
  Node& trophy = button("chengjiu");
  if (!achieved) {
    // The named child is the only record that the particles are running. Checking for it keeps the
    // poll from adding another set every half second.
    trophy.removeChild("huanrao_par");
  } else if (!trophy.child("huanrao_par")) {
    particles().addHuanRaoParticle(trophy);
  }

  badge("renwu").setVisible(
      std::ranges::any_of(RenWuManager::getInstance()->getCurrentRenWuList(), &RENWU_TYPE::isClaimable));
}

}  // namespace game

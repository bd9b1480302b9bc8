/*
 * Shows the dishes on today's menu as plates and lets a portion be dragged to a waiting customer.
 * Each plate node carries its dish id as its tag, and the stock display, the touches and the drag
 * read the dish from there, so addCan has to run before addCanNum. A touch on a stocked plate
 * starts a drag, one on an empty plate leads to the warehouse for that dish, and a running
 * tutorial decides for itself which plates respond. The dish is served while the finger moves over
 * the table, not when it is lifted.
 */
#include "management/restaurant/CanTingCanView.h"

#include "app/RootLayers.h"
#include "engine/widgets/Label.h"
#include "management/economy/Amounts.h"
#include "management/economy/CunQianGuanManager.h"
#include "management/hud/ZhuUiView.h"
#include "management/progress/DengJiManager.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CanTingView.h"
#include "management/restaurant/CangKuView.h"
#include "management/restaurant/GuKeView.h"
#include "services/HeadManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

/// The middle of the dragged dish, from the finger.
constexpr Vec2 kDishTip{-0.3f, 0.3f};

// Any earlier badge is removed first, so repeated calls on one plate never stack badges.
void markAsNew(Node& plate, bool isNew) {
  plate.removeChild("new");
  if (!isNew) return;
  Sprite* badge = plate.addChild(create<Sprite>("VX/UI/chengjiu/new.png"));
  badge->setName("new");
  badge->setPosition({67.9f, 95.5f});
}

}  // namespace

void CanTingCanView::onRun() {
  loadUI("vx_csb/cangting_can.csb", ALIGN_BOTTOM_CENTER);
  addCan();
  addCanNum();
  after(1.5f, [this] {
    addZhiCaiNew();
    addXinShou();
  });
}

void CanTingCanView::addCan() {
  const std::vector<int> menu = dishes().getCaiOpenList();
  // A menu of three shows the group can3. One of fewer than two still shows can2, and plates
  // beyond the menu keep the tag they already had.
  row_ = &ui("can/can" + std::to_string(std::clamp<std::size_t>(menu.size(), 2, 4)));
  for (Node* row : ui("can").children()) row->setVisible(row == row_);

  const std::vector<Node*> shown = plates();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i < menu.size()) shown[i]->setTag(menu[i]);
    markAsNew(*shown[i], !dishes().getCai(shown[i]->tag()).openEffect);
    if (dishes().getIsHuanCai()) particles().addChuXianParticle(*shown[i]);
  }
  // Cleared once the plates have had their particles, so setting out the same menu again is quiet.
  dishes().setIsHuanCai(false);
}

void CanTingCanView::addCanNum() {
  for (const Node* plate : plates()) {
    const CAI_PRO dish = dishes().getCai(plate->tag());
    plate->at<Label>("num").setNumber(dish.num);
    plate->at<Sprite>("icon").setImage(dish.num > 0 ? platePicture(dish.id)
                                                    : "VX/CT/hui/tiepai_caishi_" + std::to_string(dish.id) + ".png");
  }
}

void CanTingCanView::addZhiCaiNew() {
  // A dish that was chosen but not cooked has no portions yet: it stays chosen and nothing floats.
  if (dishes().getZhiZuoCai() <= 0 || dishes().getZhiZuoCaiNum() <= 0) return;
  sounds().playEffect("wancheng.mp3");
  // The cooked dish need not be on today's menu; without a plate only the sound is played.
  if (const Node* plate = row_->childByTag(dishes().getZhiZuoCai())) {
    const Vec2 place = layout().fromWindow(plate->windowPosition());
    layout().addChild(&floatAmount(dishes().getZhiZuoCaiNum(), place, kGrowthFloat));
  }
  // Forgets the dish and its count, so the same batch is not announced on the next visit.
  dishes().chooseDish(0);
}

void CanTingCanView::addXinShou() {
  if (tutorial().advance(8, 9)) {
    tutorial().addStep(tutorialPlate(1));
    hands().addMoveHead(tutorialPlate(1), CanTingView::current()->ui("zhuozi/@0/yizi"));
  } else if (tutorial().advance(26, 27)) {
    tutorial().addStep(tutorialPlate(2));
  } else if (!tutorial().isRunning() && tutorial().getCaiDanXinShouIndex() == 43 &&
             DengJiManager::getInstance()->getDengJi() == 1) {
    tutorial().setCaiDanXinShouIndex(44);
    tutorial().addStepCaiDan(hud().button("caidan"));
  }
}

bool CanTingCanView::onTouchBegan(const Touch& touch) {
  Node* plate = firstHit(plates(), touch.location);
  if (!plate) return false;
  if (tutorial().isRunning()) return beginTutorialTouch(touch, *plate);
  if (tutorial().isMenuLessonShowing() || DengJiManager::getInstance()->getIsShengJi()) return false;
  if (dishes().getCai(plate->tag()).num < 1) {
    CangKuView::openFor(plate->tag());
    return false;
  }
  beginDrag(touch, *plate);
  return true;
}

bool CanTingCanView::beginTutorialTouch(const Touch& touch, Node& plate) {
  const int dish = plate.tag();
  if (dish == 1 && tutorial().getXinShouIndex() == 9) {
    beginDrag(touch, plate);
    return true;
  }
  // Dish 1 answers to index 2 alone; the other dishes answer to 11 or 27, as both of those tests
  // belong to the second half of the choice.
  if (dish == 1 ? tutorial().pass(2) : tutorial().pass(11) || tutorial().pass(27)) CangKuView::openFor(dish);
  return false;
}

void CanTingCanView::beginDrag(const Touch& touch, Node& plate) {
  // The icon is what gets dragged, which is why onTouchMoved finds the dish id on its parent.
  setDropNode(plate.child("icon"));
  onDropBegin(touch, {.keepVisible = true});
}

void CanTingCanView::onTouchMoved(const Touch& touch) {
  // A served dish hides its copy, so that one drag feeds one customer.
  if (!isDragging() || !getDropingView()->isVisible()) return;
  const int dish = getDropNode()->parent()->tag();
  GuKeView* customer = CanTingView::current()->customerWaitingFor(dish, dropTip(touch, kDishTip));
  if (!customer) return onDropMove(touch);

  getDropingView()->setVisible(false);
  customer->addChi();
  // The stock has to drop before the plates are rewritten: serving the last portion takes it from
  // 1 to 0, and addCanNum then shows the grey picture.
  dishes().changeCaiNum(dish, -1);
  addCanNum();
  CunQianGuanManager::getInstance()->addLiaoLi();
  if (tutorial().pass(9)) hands().removeMoveHead();
}

}  // namespace game

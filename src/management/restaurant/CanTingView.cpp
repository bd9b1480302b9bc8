/*
 * Runs the dining room from a customer's entrance to the end of the day. The customers' state
 * lives in the slots of GuKeManager, and the figures on the chairs are built from it, so
 * addGuKe(0) can fill the room again after a scene change. A timer tries to admit one customer at
 * a time, who walks in, sits down, and later pays and walks out. After each departure the room is
 * checked, and when the day's customers are all gone a banner opens, which calls addDay for the
 * new menu.
 */
#include "management/restaurant/CanTingView.h"

#include "app/RootLayers.h"
#include "management/economy/JinBiManager.h"
#include "management/progress/DengJiManager.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CanTingCanView.h"
#include "management/restaurant/DayManager.h"
#include "management/restaurant/DayView.h"
#include "management/restaurant/GuKeManager.h"
#include "management/restaurant/GuKeView.h"
#include "management/restaurant/ZhuangXiuManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "state/DataManager.h"

namespace game {
namespace {

constexpr float kSecondsBetweenCustomers = 3;
constexpr int kLooks = 6;

DataManager& record() {
  return *DataManager::getInstance();
}

/// A level-up or the day's banner has the floor.
bool isClosed() {
  return DengJiManager::getInstance()->getIsShengJi() || DayManager::getInstance()->getIsDay();
}

/// The tutorial's two customers order its two dishes, and nobody else comes until it is over.
bool tutorialAdmitsCustomer() {
  return tutorial().getXinShouIndex() == 0 || tutorial().getXinShouIndex() == 10 || !tutorial().isRunning();
}

// Outside the tutorial the order is drawn from today's menu, which must not be empty; onRun sees
// to that before the first customer can come.
int takeOrder() {
  if (tutorial().advance(0, 1)) return 1;
  if (tutorial().getXinShouIndex() == 10) return 2;
  const std::vector<int> menu = dishes().getCaiOpenList();
  return menu[randomBelow(static_cast<int>(menu.size()))];
}

void pauseTree(Node& node) {
  node.setActionsPaused(true);
  for (Node* child : node.children()) pauseTree(*child);
}

/// Plays the sound of a style that was just picked, and keeps a saved one within those that exist.
int applyStyle(int style, bool picked) {
  if (picked) sounds().playEffect("wancheng.mp3");
  // A saved 0, for example, becomes style 1.
  return std::clamp(style, 1, ZhuangXiuManager::kStyles);
}

/// The pictures of a kind are VX/CT/kind/kind_style.png.
void dress(Node& node, const std::string& kind, int style) {
  dynamic_cast<Sprite&>(node).setImage("VX/CT/" + kind + "/" + kind + "_" + std::to_string(style) + ".png");
}

}  // namespace

CanTingView* CanTingView::current() {
  return dynamic_cast<CanTingView*>(MainLayer::getInstance()->getUINode());
}

void CanTingView::onRun() {
  loadUI("vx_csb/cangting.csb");
  // The counter builds its plates from the menu, so the menu has to exist before the counter is
  // created.
  if (dishes().getCaiOpenList().empty()) dishes().initCaiOpen();
  canView_ = addChild(create<CanTingCanView>());
  addZhuangXiuMen(false);
  addZhuangXiuPenZai(false);
  addZhuangXiuQiang(false);
  addZhuangXiuDiBan(false);
  addZhuangXiuDiTan(false);
  addZhuangXiuChuang(false);
  addZhuangXiuZhuoYi(false);
  addGuKe(0);
  // A day whose last customer left before the scene was closed is ended here, on the next entry.
  addGuKeBoCi();
  run(forever({delay(kSecondsBetweenCustomers), call([this] { addGuKeAction(); })}));
}

bool CanTingView::onTouchBegan(const Touch& /*touch*/) {
  if (tutorial().advance(1, 2)) tutorial().addStep(counter().tutorialPlate(1));
  return false;
}

// A customer's figure is the first child of the chair, while the order is in the slot. Those
// already served are passed over, so two customers at one table who want the same dish are fed one
// after the other, in the order of their chairs.
GuKeView* CanTingView::customerWaitingFor(int dish, Vec2 point) const {
  for (const Node* table : ui("zhuozi").children()) {
    if (!getIsClickNode(table->child("zhuozi"), point)) continue;
    for (const Node* chair : table->children("yizi")) {
      auto* customer = dynamic_cast<GuKeView*>(chair->find("@0"));
      if (!customer) continue;
      const GUKE_PRO slot = customers().getGuKe(customer->getGuKeId());
      if (slot.dish == dish && !slot.served) return customer;
    }
  }
  return nullptr;
}

/// Every table gets one customer before any gets a second.
Node* CanTingView::freeChair() const {
  // With tables A and B the order is A1, B1, A2, B2.
  for (int side : {1, 2}) {
    for (const Node* table : ui("zhuozi").children()) {
      if (Node* chair = table->child("yizi", side); chair->childCount() == 0) return chair;
    }
  }
  return nullptr;
}

bool CanTingView::isRoomEmpty() const {
  for (const Node* table : ui("zhuozi").children()) {
    if (std::ranges::any_of(table->children("yizi"), &Node::childCount)) return false;
  }
  // Those still walking in or out count as well, so the day can't end around them.
  return ui("jinlai").childCount() == 0 && ui("likai").childCount() == 0;
}

void CanTingView::addGuKeAction() {
  const Node* chair = freeChair();
  // All checks come before anything is changed, because takeOrder may move the tutorial on and
  // setGuKe saves the slot.
  if (!tutorialAdmitsCustomer() || isClosed() || customers().getGuKeAllJinLai() || !chair) return;
  // The looks go round from 1 to 6: a saved 0 gives 1, 5 gives 6, and 6 gives 1 again.
  const int look = record().getGuKeIndex() % kLooks + 1;
  record().setGuKeIndex(look);
  const int id = customers().getGuKeId();
  // The non-zero look marks the slot as taken, so the next getGuKeId gives another one.
  customers().setGuKe(id, look, chair->parent()->tag(), chair->tag(), takeOrder());
  addGuKeJinLaiAction(id);
}

void CanTingView::addGuKeJinLaiAction(int id) {
  sounds().playEffect("VX/REN/jinru.mp3");
  sounds().playEffect("VX/REN/zulu.mp3");
  GuKeView* walker = ui("jinlai").addChild(create<GuKeView>(id));
  walker->addZouLu();
  // The walk takes one second and the timer waits three, so the chair is filled before the timer
  // looks for a free one again.
  walker->run(sequence({moveTo(1, {0, -150}), call([this, id] { addGuKe(id); }), removeSelf()}));
}

void CanTingView::addGuKe(int id) {
  for (const GUKE_PRO& slot : customers().records()) {
    // Look 0 means that this customer has not come yet.
    if (slot.look == 0 || slot.left) continue;
    const Node* table = ui("zhuozi").childByTag(slot.table);
    Node* chair = table ? table->child("yizi", slot.chair) : nullptr;
    // An occupied chair already has its figure, so repeated calls add only those that are missing.
    if (!chair || chair->childCount() > 0) continue;
    GuKeView* customer = chair->addChild(create<GuKeView>(slot.id));
    customer->setPosition(chair->size().centre());
    customer->addZuoXia(id != 0);
    if (slot.id == id) customer->addZuoXiaFirst();
  }
}

void CanTingView::addGuKeLiKaiAction(int id, Node& chair) {
  // The price comes from the order in the slot, so the slot must not have been cleared for a new
  // day yet.
  const int price = dishes().getCai(customers().getGuKe(id).dish).price;
  JinBiManager::getInstance()->addJinBi(price, chair.parent()->child("zhuozi"));
  JinBiManager::getInstance()->addJinBiFeiJia(price, &chair);

  GuKeView* walker = ui("likai").addChild(create<GuKeView>(id));
  walker->addZouLuBei();
  walker->setY(-50);
  // The walker is removed before the check, since isRoomEmpty counts the children of this node and
  // would otherwise still find the last customer there.
  walker->run(sequence({moveTo(0.3f, {}), call([this, walker] {
                          walker->removeFromParent();
                          addGuKeBoCi();
                        })}));
}

void CanTingView::addGuKeBoCi() {
  if (isClosed() || !customers().getGuKeAllLiKai() || !isRoomEmpty()) return;
  // Set ahead of the banner, because addCan reads it when the banner goes and the new plates
  // appear.
  dishes().setIsHuanCai(true);
  openPopup<DayView>();
}

// The new menu has to be drawn first, then the plates get their dishes, and only then can the
// stock be written on them.
void CanTingView::addDay() {
  DayManager::getInstance()->beginDay();
  counter().addCan();
  counter().addCanNum();
}

void CanTingView::addPause() {
  sounds().stopAllEffect();
  pauseTree(*this);
}

void CanTingView::addZhuangXiuMen(bool picked) {
  // Each door is a node of its own, chosen by tag, where the other decorations swap the picture of
  // one node.
  showOnlyTag(ui("men"), applyStyle(record().getCangTingMen(), picked));
}

void CanTingView::addZhuangXiuPenZai(bool picked) {
  dress(ui("penzai"), "penzai", applyStyle(record().getCangTingPenZai(), picked));
}

void CanTingView::addZhuangXiuQiang(bool picked) {
  dress(ui("qiang"), "qiangmian", applyStyle(record().getCangTingQiang(), picked));
}

void CanTingView::addZhuangXiuDiBan(bool picked) {
  dress(ui("diban"), "dimian", applyStyle(record().getCangTingDiBan(), picked));
}

void CanTingView::addZhuangXiuDiTan(bool picked) {
  dress(ui("ditan"), "ditan", applyStyle(record().getCangTingDiTan(), picked));
}

void CanTingView::addZhuangXiuChuang(bool picked) {
  dress(ui("chuang"), "chuanghu", applyStyle(record().getCangTingChuang(), picked));
}

void CanTingView::addZhuangXiuZhuoYi(bool picked) {
  const int style = applyStyle(record().getCangTingZhuoYi(), picked);
  for (const Node* table : ui("zhuozi").children()) {
    // The node's name doubles as the kind of picture: a piece named yizi in style 3 gets
    // VX/CT/yizi/yizi_3.png.
    for (Node* piece : table->children()) dress(*piece, piece->name(), style);
  }
}

}  // namespace game

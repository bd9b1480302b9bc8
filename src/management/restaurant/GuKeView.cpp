/*
 * Builds one customer's figure from the record in customers() and takes it through its poses:
 * walking, sitting, eating, leaving. The walking poses are plain children of this view. A seated
 * pose is made of two: the legs stay under this view on the chair, while the upper body hangs from
 * bodyNode_ in the room's "guke" layer. So each change of a seated pose has to remove both halves,
 * and addZuoXia must run before addZuoXiaFirst or addChi, which use bodyNode_.
 */
#include "management/restaurant/GuKeView.h"

#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CanTingCanView.h"
#include "management/restaurant/CanTingView.h"
#include "management/restaurant/GuKeManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr float kFigureScale = 0.8f;
constexpr float kSitSeconds = 0.2f;
constexpr float kEatSeconds = 2;

/// The poses are drawn facing left, so the figure on a table's left is mirrored.
struct Seat {
  float scaleX;
  float x;
  Vec2 dishOnTable;
};
constexpr Seat kLeftSeat{-kFigureScale, 5, {58.5f, 114.5f}};
constexpr Seat kRightSeat{kFigureScale, -5, {126.5f, 114.5f}};

// A chair other than 1 counts as the right one, including the 0 of a customer without a seat.
const Seat& seatOf(int guKeId) {
  return customers().getGuKe(guKeId).chair == 1 ? kLeftSeat : kRightSeat;
}

}  // namespace

// Look 3 with "_zhengmian" gives "vx_csb/REN_3_zhengmian.csb". addZuoXiaFirst and addChi find the
// figure again by the name set here.
Node* GuKeView::createPose(const char* pose) const {
  const std::string file = "vx_csb/REN_" + std::to_string(customers().getGuKe(guKeId_).look) + pose + ".csb";
  Node* figure = ReaderManager::getActionNodeFromStudio(file, ALIGN_NONE, SCALE_NONE, true);
  figure->setName("ren_view");
  figure->setScale(kFigureScale);
  return figure;
}

void GuKeView::addZouLu() {
  addChild(createPose("_zhengmian"));
}

void GuKeView::addZouLuBei() {
  addChild(createPose("_beimian"));
}

void GuKeView::sit(const char* bodyPose) {
  const Node& table = *parent()->parent();
  Node& bodies = table.parent()->parent()->at("guke");
  // Nearer tables lie lower on the screen, and their customers cover those behind.
  bodyNode_ = bodies.addChild(create<Node>(), -static_cast<int>(table.position().y));
  // The two halves have different parents, so the place goes through window coordinates to make
  // them meet.
  bodyNode_->setPosition(bodies.fromWindow(windowPosition()));
  for (Node* half : {addChild(createPose("_zuo_tui")), bodyNode_->addChild(createPose(bodyPose))}) {
    half->setScaleX(seatOf(guKeId_).scaleX);
    half->setX(seatOf(guKeId_).x);
  }
}

void GuKeView::addZuoXia(bool sound) {
  sit("_zuoxia");
  if (!customers().getGuKe(guKeId_).served) addOrderBubble();
  if (sound) sounds().playClickToolDouDou();

  if (tutorial().getXinShouIndex() == 1) {
    tutorial().addStep(bodyNode_->at("xuqiu_view/xuqiu/icon"));
  } else if (const CanTingView* restaurant = CanTingView::current(); restaurant && tutorial().advance(10, 11)) {
    tutorial().addStep(restaurant->counter().tutorialPlate(2));
  }
}

void GuKeView::addOrderBubble() {
  Node* bubble = bodyNode_->addChild(ReaderManager::getNodeFromStudio("vx_csb/REN_xuqiu.csb"));
  bubble->setName("xuqiu_view");
  bubble->setScaleX(-seatOf(guKeId_).scaleX);
  auto& icon = bubble->at<Sprite>("xuqiu/icon");
  icon.setImage("VX/UI/xuqiu/xuqiu_" + std::to_string(customers().getGuKe(guKeId_).dish) + ".png");
  // The bubble on the right seat has a scale of -0.8 and is mirrored, so its icon is mirrored back
  // to keep the dish the right way round.
  if (bubble->scale().x < 0) {
    icon.setScaleX(-1);
    icon.setX(47);
  }
}

// Both halves start 50 higher and transparent, and settle in 0.2 s. The bubble waits that long,
// then grows for another 0.2 s.
void GuKeView::addZuoXiaFirst() {
  for (Node* half : {&at("ren_view/@0"), &bodyNode_->at("ren_view/@0")}) {
    half->setY(50);
    half->setOpacity(0);
    half->run(together({moveTo(kSitSeconds, {}), fadeTo(kSitSeconds, 255)}));
  }
  Node& bubble = bodyNode_->at("xuqiu_view/xuqiu");
  bubble.setScale(0);
  bubble.run(sequence({delay(kSitSeconds), scaleTo(kSitSeconds, 1)}));
}

void GuKeView::addChi() {
  // The waiting pose goes first, because sit() points bodyNode_ at a new node and the old upper
  // body would stay in the room.
  bodyNode_->removeFromParent();
  removeChild("ren_view");
  customers().setGuKeEnd(guKeId_);
  sit("_chi");

  Node& tableTop = parent()->parent()->at("zhuozi");
  Sprite* dish = tableTop.addChild(create<Sprite>(platePicture(customers().getGuKe(guKeId_).dish)));
  dish->setScale(0.5f);
  dish->setPosition(seatOf(guKeId_).dishOnTable);
  particles().addChuXianParticle(*dish);
  sounds().playEffect("VX/REN/chi.mp3");
  dish->run(sequence({fadeTo(kEatSeconds, 0), removeSelf()}));
  after(kEatSeconds, [this] { addLiKai(); });
}

void GuKeView::addLiKai() {
  // The chair is this view's parent, so it is handed over before the view is removed.
  if (CanTingView* restaurant = CanTingView::current()) restaurant->addGuKeLiKaiAction(guKeId_, *parent());
  bodyNode_->removeFromParent();
  removeFromParent();
}

}  // namespace game

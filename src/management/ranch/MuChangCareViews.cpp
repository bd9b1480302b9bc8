/*
 * Plays the ranch's care games: spraying pests, sweeping dirt and changing water. The first two
 * fill in pictures, effects or the reward around a tool view, while the water game handles its own
 * touches and keeps its progress in the loading bar instead of a field. The pen id has to be set
 * before a view enters, since the pest game already reads it in onEnter to pick the animal's
 * picture.
 */
#include "management/ranch/MuChangCareViews.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "management/land/FadingCopy.h"
#include "management/ranch/MuChangManager.h"
#include "management/ranch/MuChangView.h"
#include "services/HeadManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr int kSweptOpacity = 254;
constexpr const char* kCrank = "kuang/yaogan";
constexpr const char* kWater = "kuang/shui";
constexpr const char* kWaterSound = "VX/MC/liushui.mp3";

}  // namespace

void MuChangShaChongView::onEnter() {
  addShenTi();
  PestSprayView::onEnter();
}

void MuChangShaChongView::addShenTi() {
  const std::string kind = std::to_string(ranch().shownKind(ranch().getMuChang(landId_).dongWu()));
  ui<Sprite>("kuang/@0").setImage("VX/MC/dongwuchuchong/dongwushenti_" + kind + ".png");
}

void MuChangDaSaoView::onToolTaken(Sprite& copy) {
  particles().addNodeParticle("VX/MC/particle_hc.plist", copy)->setPosition({57.6f, 54});
}

void MuChangDaSaoView::onTargetHit(Sprite& dirt) {
  sounds().playEffect("VX/MC/dasao.mp3");
  dirt.setOpacity(kSweptOpacity);
  dirt.run(driftAway(0.5f, -100));
}

void MuChangDaSaoView::reward() {
  LandView::of<MuChangView>(*this).addDaSaoEnd(landId_);
}

void MuChangHuanShuiView::onRun() {
  loadPopup("vx_csb/MC_huanshui.csb");
  setProgress(0);
  // The first tick comes at once, so the countdown of 20 first shows 19 and reaches 0 nineteen
  // seconds later.
  run(forever({call([this] { addShiJian(); }), delay(1)}));
  after(0.5f, [this] { hands().addXuanZhuanGuideHead(ui(kCrank), 1); });
}

void MuChangHuanShuiView::addShiJian() {
  countdown_ = std::max(0, countdown_ - 1);
  ui<Label>("kuang/biao/@0").setNumber(countdown_);
}

void MuChangHuanShuiView::setProgress(float percent) {
  for (const char* bar : {kWater, "kuang/jindu/bar"}) ui<LoadingBar>(bar).setPercent(percent);
}

float MuChangHuanShuiView::progress() const {
  return ui<LoadingBar>(kWater).percent();
}

bool MuChangHuanShuiView::onTouchBegan(const Touch& touch) {
  setClickNode(firstHit({&ui(kCrank)}, touch.location));
  if (getClickNode()) sounds().playLoopEffect(kWaterSound);
  return true;
}

void MuChangHuanShuiView::onTouchMoved(const Touch& /*touch*/) {
  Node* crank = getClickNode();
  if (!crank || progress() >= 100) return;
  // Each move event adds 2 percent whatever its length or direction, so fifty of them fill the bar
  // from empty.
  setProgress(progress() + 2);
  crank->setRotation(std::fmod(crank->rotation() + 10, 360.f));
  if (progress() >= 100) {
    hands().removeGuideHead();
    stopActions();  // Freezes the countdown.
  }
  sounds().playTimeEffect("VX/MC/zhuan.mp3", 0.3f);
}

void MuChangHuanShuiView::onTouchEnded(const Touch& /*touch*/) {
  if (!getClickNode()) return;
  sounds().stopLoopEffect(kWaterSound);
  // Lifting the finger early only stops the sound; the progress stays, and the next touch on the
  // crank goes on from there.
  if (progress() < 100) return;
  // The countdown stopped when the bar filled, so holding on to the crank afterwards does not cost
  // the bonus.
  if (countdown_ >= 1) ranch().changeMuChangDongWuTime(penId_, LandView::kCareSeconds);
  close([this] { LandView::of<MuChangView>(*this).addHuanShuiEnd(penId_); });
}

}  // namespace game

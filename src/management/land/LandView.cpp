/*
 * Runs a scene of plots or pens on two timers: one refreshes growth each second, the other draws
 * for care events. Touches are claimed in onTouchBegan(), which stores the hit node, and acted on
 * in onTouchEnded(), which tells by the name of the node's parent what was tapped. Unlocks and
 * upgrades change the record first and then redraw the signs from the records. Derived scenes
 * supply the grounds, shops, care games and refresh().
 */
#include "management/land/LandView.h"

#include "app/RootLayers.h"
#include "engine/widgets/Label.h"
#include "management/economy/GouMaiView.h"
#include "management/land/ShengJiXinXiView.h"
#include "management/progress/ChengJiuManager.h"
#include "management/progress/DengJiBuZuView.h"
#include "management/progress/DengJiManager.h"
#include "management/restaurant/CaiLiaoManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

constexpr int kHarvestAmount = 10;
constexpr int kCareGold = 20;
constexpr int kSpeedUpSeconds = 60;
constexpr int kSecondsSavedPerLevel = 20;

bool isForSale(const Land& land) {
  return !land.isOpen && isUnlocked(land.jieSuoDengJi);
}

/// The sign of a lock that waits for a player level of 2 to 5.
std::string levelSign(int level) {
  // Level 4 gives index 2, "siji"; a level outside 2 to 5 takes the nearest end. Outside Chinese
  // one picture serves every level.
  constexpr const char* kLevels[] = {"erji", "sanji", "siji", "wuji"};
  if (!isChinese()) return "ying/mc/shangsuopai.png";
  return std::string("VX/MC/shangsuopai_") + kLevels[std::clamp(level, 2, 5) - 2] + ".png";
}

}  // namespace

void LandView::onRun() {
  loadBackground(setting_.background);
  // The layout has to be loaded before the signs, the timers and the base class's onRun() look up
  // its parts.
  loadUI(setting_.scene);
  addXinXi();
  run(forever({call([this] { refresh(); }), delay(1)}));
  ui("shengji").setVisible(false);
  for (Node* bubble : ui("shijian").children()) bubble->setVisible(false);
  // Here the delay comes first, so no care event is drawn on entry, whereas the refresh above puts
  // its call before its delay.
  run(forever({delay(setting_.secondsBetweenDraws), call([this] { addShiJian(); })}));
  NongMuChangJinDuView::onRun();
}

void LandView::onExit() {
  if (isLessonShowing()) endLesson();
}

// Signs.

void LandView::addXinXi() {
  for (const Land& land : manager().lands()) {
    showGround(land);
    showLockSign(land);
    showUpgradeSign(land);
  }
}

bool LandView::deservesAnnouncement(const Land& land) const {
  return isForSale(land);
}

void LandView::showLockSign(const Land& land) {
  auto& sign = part<Sprite>("jiesuo", land.id);
  sign.setVisible(!land.isOpen);
  if (isForSale(land)) {
    // A price of 500 selects "shangsuopai_500jin.png"; a price of 0 leaves the sign's picture as
    // it is.
    if (land.jieSuoJiaGe > 0) sign.setImage("VX/MC/shangsuopai_" + std::to_string(land.jieSuoJiaGe) + "jin.png");
  } else if (!land.isOpen) {
    sign.setImage(levelSign(land.jieSuoDengJi));
  }
  if (deservesAnnouncement(land) && !land.isOpenEffect) {
    // The mark is saved, so later redraws and later sessions skip the burst. It edits the record
    // in place, which keeps the loop over lands() in addXinXi() valid.
    manager().markAnnounced(land.id);
    particles().addWanChengXiaoParticle(sign, true);
  }
}

void LandView::showUpgradeSign(const Land& land) {
  auto& sign = part<Sprite>("shengji", land.id);
  sign.setVisible(land.isOpen);
  if (land.canUpgrade()) {
    sign.at<Label>("dengji").setNumber(land.dengJi);
    sign.at<Label>("jinbi").setNumber(land.upgradePrice());
  } else if (land.isOpen) {
    // At the top level there is no next price, so the sign changes its picture and drops its
    // labels.
    sign.setImage(isChinese() ? "VX/MC/shengjitubiao1.png" : "ying/mc/shengjitubiao1.png");
    for (Node* label : sign.children()) label->setVisible(false);
  }
}

void LandView::addShengJi() {
  // The visibility of "shengji" is itself the upgrade mode; onTouchBegan() reads it to decide what
  // can be tapped.
  const bool upgrading = !ui("shengji").isVisible();
  ui("shengji").setVisible(upgrading);
  for (const char* container : {setting_.contents, "jiesuo", "jindu", "shijian"}) ui(container).setVisible(!upgrading);
}

void LandView::offerUpgrade(Node& sign) {
  const Land land = manager().land(sign.tag());
  if (!land.canUpgrade()) return;
  const auto upgradeConfirmed = [this, &sign] {
    particles().addHuanZhuangParticle(sign, false);
    manager().upgrade(sign.tag());
    countImprovement();
    onUpgraded();
  };
  // The fixed saving has to agree with the steps in Land::growTime(): level 1 shows 60 and 40,
  // level 2 shows 40 and 20.
  openPopup<ShengJiXinXiView>()->addInfo(land.upgradePrice(), land.growTime(), land.growTime() - kSecondsSavedPerLevel,
                                         &sign, whileAlive(upgradeConfirmed));
}

void LandView::offerUnlock(Sprite& sign) {
  const Land land = manager().land(sign.tag());
  // A lock whose level is not reached yet leads to a notice naming that level, not to a purchase.
  if (!isForSale(land)) return addDengJiBuZu(land.jieSuoDengJi);
  const auto unlockConfirmed = [this, &sign] {
    // The record is opened before countImprovement(), whose redraw hides the lock sign and shows
    // the upgrade sign by it.
    manager().open(sign.tag());
    addJieSuoFei(sign);
    countImprovement();
  };
  openPopup<GouMaiView>()->addJiaGe(land.jieSuoJiaGe, &sign, whileAlive(unlockConfirmed));
}

void LandView::addDengJiBuZu(int level) {
  openPopup<DengJiBuZuView>()->addDengJi(level);
}

void LandView::countImprovement() {
  addXinXi();
  ChengJiuManager::getInstance()->changeChengJiu(setting_.achievement, 1);
  saves().writeLocal_ChengJiu();
}

// Growth.

void LandView::beginRefresh() {
  for (const Land& land : manager().lands()) {
    // showGrowth() makes the marker visible again for land that is growing.
    part("jindu", land.id).setVisible(false);
    // The harvest button shows a second before the ripening that would have hidden the bubble.
    if (land.kind == 0) part("shijian", land.id).setVisible(false);
  }
}

bool LandView::showGrowth(const Land& land, int growTime) {
  const int elapsed = land.elapsed();
  // Ripeness starts one second after the grow time. With a grow time of 40, 10 s elapsed shows 25
  // percent and 30 s left; 40 shows a full bar and the harvest button but still returns false; 41
  // returns true.
  if (elapsed > growTime) {
    addJinDu(land.id, 100, 0);
    manager().markRipe(land.id);
    part("shijian", land.id).setVisible(false);
    return true;
  }
  // A clock set back gives a negative elapsed time: the bar stays at 0 and the seconds left exceed
  // the grow time.
  addJinDu(land.id, elapsed > 0 ? elapsed * 100 / growTime : 0, growTime - elapsed);
  // Equality lasts one second of the clock, so refreshes of ripe land do not repeat the sound.
  if (elapsed == growTime) sounds().playEffect("wancheng.mp3");
  return false;
}

void LandView::addJiaSu(int id) {
  // 60 s is the longest value of Land::growTime(), so land with 50 s left at level 1 goes from 10
  // to 70 s elapsed and is ripe. The refresh shows this without waiting for the timer.
  manager().advanceGrowth(id, kSpeedUpSeconds);
  refresh();
}

void LandView::addShouHuo(int kind, const Node& at) {
  const int ingredient = manager().produce(kind).ingredient;
  // Only the stock changes here; the land's record keeps its kind.
  ingredients().changeCaiLiao(ingredient, kHarvestAmount);
  saves().writeLocal_CaiLiao();
  addShuoHuoFei(ingredient, kHarvestAmount, at);
}

// Care.

void LandView::addShiJian() {
  // Half of the draws come to nothing unless the scene forces an event.
  if (randomBelow(2) == 0 && !isCareEventForced()) return;
  std::vector<int> candidates;
  for (const Land& land : manager().lands()) {
    if (land.canNeedCare()) candidates.push_back(land.id);
  }
  if (candidates.empty()) return;
  sounds().playClickToolDouDou();
  const int id = candidates[randomBelow(static_cast<int>(candidates.size()))];
  // The event counts when it is requested, so one that is ignored still uses up part of the land's
  // allowance.
  manager().countCareEvent(id);
  showCareRequest(part("shijian", id));
}

void LandView::showCareIcon(Node& bubble, int index) {
  bubble.setVisible(true);
  // `index` is the icon's place among the children. Exactly one icon may stay visible, since
  // answerCareRequest() starts the care of each visible one.
  for (int i = 0; Node * icon : bubble.children()) icon->setVisible(i++ == index);
}

void LandView::answerCareRequest(Node& bubble) {
  if (manager().land(bubble.tag()).kind == 0) return;  // Harvested while the finger was down.
  bubble.setVisible(false);
  // Reading the icons after the bubble is hidden relies on isVisible() reporting an icon's own
  // flag.
  for (const Node* icon : bubble.children()) {
    if (icon->isVisible()) startCare(icon->name(), bubble.tag());
  }
}

void LandView::playCareClip(int id, const std::string& clip, const std::string& sound, std::function<void()> done) {
  sounds().playLoopEffect(sound);
  Node& player = *layout().addChild(ReaderManager::getActionNodeFromStudio(clip, ALIGN_NONE, SCALE_NONE, false));
  player.setPosition(layout().fromWindow(part(setting_.grounds, id).windowPosition()));
  player.after(1, [&player, sound, done = std::move(done)] {
    sounds().stopLoopEffect(sound);
    done();
    // Removal comes last, as it can destroy the node that holds this callback.
    player.removeFromParent();
  });
}

void LandView::finishCare(int id) {
  sounds().playEffect("wancheng.mp3");
  addDiaoJin(id);
}

void LandView::addDiaoJin(int id) {
  payGold(kCareGold, part(setting_.grounds, id));
}

// Touches.

bool LandView::claim(const char* container, Vec2 point) {
  // A miss stores null, so the next claim in onTouchBegan() starts with nothing selected.
  setClickNode(firstHit(ui(container).children(), point));
  return getClickNode() != nullptr;
}

bool LandView::onTouchBegan(const Touch& touch) {
  setClickNode(nullptr);
  const Vec2 point = touch.location;
  // The gift is paid out at once, so the touch is not claimed and nothing is left for its end.
  if (catchGiftBox(point)) return false;
  // The first hit wins: lock signs, care bubbles and marker buttons take precedence over the
  // ground. In upgrade mode only the upgrade signs answer.
  const bool hit = ui("shengji").isVisible()
                       ? claim("shengji", point)
                       : claim("jiesuo", point) || claim("shijian", point) ||
                             NongMuChangJinDuView::onTouchBegan(touch) || claim(setting_.grounds, point);
  // During a lesson even a touch on nothing is claimed, so that onTouchEnded() gets to end the
  // lesson.
  return hit || isLessonShowing();
}

void LandView::onTouchEnded(const Touch& touch) {
  if (isLessonShowing()) {
    tutorial().removeQuan();
    endLesson();
  }
  if (Node* node = getClickNode()) {
    sounds().playClickToolDouDou();
    const std::string& container = node->parent()->name();
    if (container == "shengji") {
      offerUpgrade(*node);
    } else if (container == "jiesuo") {
      offerUnlock(part<Sprite>(container, node->tag()));
    } else if (container == "shijian") {
      answerCareRequest(*node);
    } else if (container == setting_.grounds) {
      const Land land = manager().land(node->tag());
      // Only open, empty land leads to the shop; locked or stocked ground ignores the tap.
      if (land.isOpen && land.kind == 0) openShop(*node);
    }
  }
  // A marker's button has the marker as its parent, so it normally matches no container above and
  // is served by the base class.
  NongMuChangJinDuView::onTouchEnded(touch);
}

}  // namespace game

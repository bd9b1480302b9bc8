/*
 * Draws the growth markers, turns taps on them into harvests or speed-up offers, and flies a gift
 * box across the scene at intervals. A tap is claimed in onTouchBegan() and carried out in
 * onTouchEnded(), which ends in the derived scene's addShuo() or addJiaSu(). The gift box runs in
 * a cycle: addLiWuHe() waits, addLuWuHePao() launches, and either the end of the flight or
 * catchGiftBox() arms the next wait.
 */
#include "management/land/NongMuChangJinDuView.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "management/economy/JinBiManager.h"
#include "management/land/FadingCopy.h"
#include "management/land/JiaSuView.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

/// A harvest button stands at this opacity from its tap to its harvest, and takes no second tap.
constexpr int kHarvestingOpacity = 254;
// With exactly 11 s left the popup still opens, and closes itself after 10.
constexpr int kLeastSecondsForSpeedUp = 11;

constexpr const char* kGiftName = "liwuhe";
constexpr const char* kGiftFlightSound = "VX/VX/lihe_fei.mp3";
constexpr int kGiftGold[] = {30, 60, 100};

}  // namespace

void NongMuChangJinDuView::onRun() {
  for (const Node* marker : ui("jindu").children()) {
    // The pulse scales the button while harvestTapped() scales the whole marker, so the two do not
    // disturb each other.
    marker->at("shouhuo").run(forever({scaleTo(0.3f, 0.8f), scaleTo(0.3f, 1)}));
  }
  addLiWuHe();
}

void NongMuChangJinDuView::addJinDu(int id, int percent, int secondsLeft) {
  Node& marker = part("jindu", id);
  marker.setVisible(true);
  auto& bar = marker.at<LoadingBar>("bar");
  bar.setImage(percent < 100 ? "VX/VX/jindu/jindu.png" : "VX/VX/jindu/jindu1.png");
  bar.setPercent(static_cast<float>(percent));
  // The countdown with its speed-up button and the harvest button exclude each other; at 0 s left
  // the harvest button takes over. Opacity is left alone, so a refresh does not unlock a button
  // whose harvest is under way.
  const bool growing = secondsLeft >= 1;
  marker.at<Label>("num").setNumber(secondsLeft);
  marker.at("num").setVisible(growing);
  marker.at("jishi").setVisible(growing);
  marker.at("shouhuo").setVisible(!growing);
}

bool NongMuChangJinDuView::onTouchBegan(const Touch& touch) {
  for (const Node* marker : ui("jindu").children()) {
    Node& harvest = marker->at("shouhuo");
    // Lowering the opacity at the first touch locks the button until harvestTapped() restores 255,
    // so one crop is not harvested twice.
    if (getIsClickNode(&harvest, touch.location) && harvest.opacity() == 255) {
      harvest.setOpacity(kHarvestingOpacity);
      setClickNode(&harvest);
      return true;
    }
    if (Node& speedUp = marker->at("jishi"); getIsClickNode(&speedUp, touch.location)) {
      setClickNode(&speedUp);
      return true;
    }
  }
  return false;
}

void NongMuChangJinDuView::onTouchEnded(const Touch& /*touch*/) {
  const Node* button = getClickNode();
  if (!button) return;
  if (button->name() == "jishi") offerSpeedUp(button->parent()->tag());
  if (button->name() == "shouhuo") harvestTapped(*button->parent());
}

void NongMuChangJinDuView::offerSpeedUp(int id) {
  const int secondsLeft = manager_.land(id).secondsLeft();
  // The time is read anew on release, as growth may have passed the limit since the marker was
  // last drawn.
  if (secondsLeft < kLeastSecondsForSpeedUp) return;
  auto* popup = openPopup<JiaSuView>();
  popup->addJiShi(secondsLeft);
  popup->addJiaGe(speedUpPrice_, nullptr, whileAlive([this, id] { addJiaSu(id); }));
}

void NongMuChangJinDuView::harvestTapped(Node& marker) {
  marker.run(sequence({scaleTo(0.3f, 0), call([this, &marker] {
                         // The marker is reused for the next crop, so its opacity and scale are
                         // restored while it is hidden. addShuo() follows, once the marker is back
                         // in its resting state.
                         marker.setVisible(false);
                         marker.at("shouhuo").setOpacity(255);
                         marker.setScale(1);
                         sounds().playEffect("wancheng.mp3");
                         addShuo(marker.tag());
                       })}));
}

void NongMuChangJinDuView::addShuoHuoFei(int ingredientId, int amount, const Node& from) {
  Node& label = *layout().addChild(ReaderManager::getNodeFromStudio("vx_csb/VX_shouhuo.csb"));
  // The 80 units are added in the parent's coordinates, before the point is converted through the
  // window to the layout.
  label.setPosition(layout().fromWindow(from.parent()->toWindow(from.position() + Vec2{0, 80})));
  showOnlyTag(label.at("cai"), ingredientId);
  label.at<Label>("num").setNumber(amount);
  label.run(sequence({driftAway(1, 100), removeSelf()}));
}

void NongMuChangJinDuView::addJieSuoFei(const Sprite& sign) {
  addFadingCopy(layout(), sign, 0.5f, 100, 0.1f);
}

void NongMuChangJinDuView::addLiWuHe() {
  // Waits 15 to 24 s.
  after(static_cast<float>(randomBelow(10) + 15), [this] { addLuWuHePao(); });
}

void NongMuChangJinDuView::addLuWuHePao() {
  // During the tutorial no box is launched; a new wait is armed instead, which keeps the cycle
  // going.
  if (tutorial().isRunning()) return addLiWuHe();
  sounds().playLoopEffect(kGiftFlightSound);
  const auto [width, height] = director().windowSize();
  const float y = height / 2;
  Sprite& box = *addChild(create<Sprite>("VX/VX/liwuhe.png"), 1);
  box.setName(kGiftName);
  box.setScale(ScreenManager::getScreenSmallScale() * 0.3f);
  box.setPosition({-200, y});
  // Four hops of 3 s each, arching up and down in turn. In a window 1280 wide they end at x = 320,
  // 640, 960 and 1480, the last one off screen.
  box.run(sequence({jumpTo(3, {width * 0.25f, y}, 100), jumpTo(3, {width * 0.5f, y}, -100),
                    jumpTo(3, {width * 0.75f, y}, 100), jumpTo(3, {width + 200, y}, -100), call([this] {
                      sounds().stopLoopEffect(kGiftFlightSound);
                      addLiWuHe();
                    }),
                    removeSelf()}));
}

bool NongMuChangJinDuView::catchGiftBox(Vec2 point) {
  Node* box = child(kGiftName);
  if (!getIsClickNode(box, point)) return false;
  // Removing the box cuts off its flight before the final call, so the sound is stopped and the
  // next box armed here as well. The particles and the payment come before the removal because
  // they use the box.
  sounds().stopLoopEffect(kGiftFlightSound);
  sounds().playEffect("VX/VX/lihebao.mp3");
  particles().addParticle("VX/VX/liekai.plist", *box);
  // Each of the three amounts is equally likely.
  payGold(kGiftGold[randomBelow(std::size(kGiftGold))], *box);
  box->removeFromParent();
  addLiWuHe();
  return true;
}

void NongMuChangJinDuView::payGold(int amount, const Node& at) {
  JinBiManager::getInstance()->addJinBi(amount, &at);
  JinBiManager::getInstance()->addJinBiFeiJia(amount, &at);
}

}  // namespace game

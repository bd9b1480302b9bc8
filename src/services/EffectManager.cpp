/*
 * Turns named effects into actions that run on a node after the call has returned. Some clear the
 * node's running actions first and others join them, so combining two effects depends on which
 * kind comes last. The window effects need no node from the caller: they put a cover on the effect
 * layer, and it removes itself at the end of its sequence.
 */
#include "services/EffectManager.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "services/HeadManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

/// One reference width towards the nearer side of the screen.
Vec2 outwards(const Node& node) {
  // A node exactly on the middle line counts as being on the right.
  return {node.position().x >= kReferenceSize.width / 2 ? kReferenceSize.width : -kReferenceSize.width, 0};
}

void breathe(Node& node, Vec2 scale, float depth, float seconds) {
  // With scale 1 and depth 0.1 the node swings between 0.9 and 1.1 until its actions are stopped.
  node.run(forever({scaleTo(seconds, scale * (1 - depth)), scaleTo(seconds, scale * (1 + depth))}));
}

Sprite& coverWindow(const std::string& file, int opacity) {
  Sprite* cover = EffectLayer::getInstance()->addChild(ScreenManager::createWindowCover(file), EffectLayer::kCoverZ);
  cover->setOpacity(opacity);
  return *cover;
}

}  // namespace

void EffectManager::playBySmallToBig(Node& node, float x, float y) {
  node.stopActions();
  node.setScale(0);
  node.run(scaleTo(0.5f, {x, y}, Ease::BackOut));
}

void EffectManager::playByBigToSmall(Node& node, float x, float y) {
  // The full scale is set first so that the shrinking starts from it.
  node.setScale({x, y});
  removeToBigUI(node);
}

void EffectManager::playToFlatToInit(Node& node, float x, float y) {
  node.stopActions();
  node.run(sequence({scaleTo(0.1f, {1.1f * x, 0.7f * y}), scaleTo(0.1f, {0.9f * x, 1.1f * y}), scaleTo(0.1f, {x, y})}));
}

void EffectManager::addToBigUI(Node& node) {
  node.setVisible(true);
  playBySmallToBig(node, 1, 1);
}

void EffectManager::removeToBigUI(Node& node) {
  node.stopActions();
  // The node ends at scale 0 but is not hidden; addToBigUI grows it again from there.
  node.run(scaleTo(0.5f, 0, Ease::BackIn));
}

void EffectManager::addJianYin(Node& node) {
  node.stopActions();
  node.setOpacity(0);
  node.run(fadeTo(0.3f, 255));
}

void EffectManager::removeJianYin(Node& node, bool hideAfter) {
  node.stopActions();
  node.run(hideAfter ? sequence({fadeTo(0.3f, 0), hide()}) : fadeTo(0.3f, 0));
}

void EffectManager::playShake(Node& node, bool endless) {
  if (endless) return node.run(forever({rotateTo(0.5f, -15), rotateTo(0.5f, 15)}));
  node.stopActions();
  // The middle swing covers 30 degrees, twice the first one, and so gets twice the time. The last
  // leg brings the node upright.
  node.run(sequence({rotateTo(0.2f, -15), rotateTo(0.4f, 15), rotateTo(0.2f, 0)}));
}

void EffectManager::playJump(Node& node, int times) {
  // The landing point is the position at the time of the call, so the hops stay on the spot.
  const Action hop = jumpTo(0.5f, node.position(), 50);
  node.run(times == 0 ? forever(hop) : repeat(times, hop));
}

void EffectManager::playScale(Node& node, float x, float y) {
  breathe(node, {x, y}, 0.1f, 0.5f);
}

void EffectManager::playScaleMan(Node& node, float x, float y) {
  breathe(node, {x, y}, 0.03f, 1);
}

void EffectManager::addToolEffect(Node& node, bool flipHand) {
  sounds().playAddTool();
  // The current position is taken as the tool's final place, so the node must already stand there
  // when this is called.
  const Vec2 home = node.position();
  node.setVisible(true);
  node.setPosition(home + outwards(node));
  node.setOpacity(kArrivingOpacity);
  // The hand comes last because addToolHead reads the node's position once, and it has to be the
  // final one.
  node.run(sequence({moveTo(0.6f, home, Ease::BackOut), call([&node, flipHand] {
                       node.setOpacity(255);
                       hands().addToolHead(node, flipHand);
                     })}));
}

void EffectManager::removeToolEffect(Node& node) {
  // The node is left hidden and one reference width away, so its position must be restored before
  // addToolEffect can bring it back to the same place.
  node.run(sequence({moveBy(1, outwards(node), Ease::BackOut), hide()}));
}

void EffectManager::addDuiGou(Node& node) {
  Sprite* tick = node.addChild(create<Sprite>("duigou.png"));
  tick->setName("duigou");
  // Anchored at its foot, the tick squashes and stretches upwards from the node's bottom edge.
  tick->setAnchor({0.5f, 0});
  tick->setPosition(node.size().at({0.5f, 0}));
  playToFlatToInit(*tick);
}

void EffectManager::addZhaYan(Node& node) {
  // Gives 1.5, 1.6 or 1.7 s, drawn once per call, so that several faces need not blink in step.
  const float open = 1.5f + static_cast<float>(randomBelow(3)) / 10;
  node.run(forever({hide(), delay(open), show(), delay(0.1f)}));
}

void EffectManager::addPinTu(Node& node) {
  node.run(sequence({scaleTo(0.5f, 1.2f), delay(0.2f),
                     together({scaleTo(0.6f, 1), sequence({rotateTo(0.3f, 180), rotateTo(0.3f, 360)})})}));
}

void EffectManager::addDiaoLuo(Node& node, float height) {
  const Vec2 home = node.position();
  node.setY(home.y + height);
  node.run(moveTo(0.3f, home));
}

void EffectManager::addPrintScreen() {
  sounds().playEffect("printscreen/xiangji.mp3");
  // Two flashes of 0.1 s each, from opacity 100 up to 255 and back, before the cover goes.
  coverWindow("printscreen/effect.png", 100)
      .run(sequence({repeat(2, sequence({fadeTo(0.05f, 255), fadeTo(0.05f, 100)})), removeSelf()}));
}

void EffectManager::addZhuanChang() {
  // The window is fully black from 0.5 s to 1.5 s after the call, which is the time to change what
  // lies behind.
  coverWindow("hei.png", 0).run(sequence({fadeTo(0.5f, 255), delay(1), fadeTo(0.5f, 0), removeSelf()}));
}

}  // namespace game

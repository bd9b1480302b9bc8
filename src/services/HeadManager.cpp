/*
 * Puts hand and arrow sprites on the effect layer and starts their endless movements. No pointers
 * are kept: a hand is found again by the name of its family, and guide elements also by the tag
 * copied from their target. Positions are worked out once, in window coordinates, when the hand is
 * added, so a hand does not follow a target that moves later; remove it and add it again.
 */
#include "services/HeadManager.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "engine/fx/Particles.h"

namespace game {
namespace {

constexpr const char* kClick = "click_head";
constexpr const char* kMove = "move_head";
constexpr const char* kCircle = "circle_head";
constexpr const char* kGuide = "tishiquan_head";
constexpr const char* kTool = "tool_head";
constexpr Vec2 kFingertip{0.5f, 1};
constexpr Vec2 kMiddle{0.5f, 0.5f};

Node& layer() {
  return *EffectLayer::getInstance();
}

// The scale is set here for the screen, so callers that resize or flip an element multiply the
// scale they find.
Node& add(Node* hand, const char* name, Vec2 point, Vec2 anchor) {
  layer().addChild(hand, EffectLayer::kHandZ)->setName(name);
  hand->setPosition(point);
  hand->setAnchor(anchor);
  hand->setScale(ScreenManager::getScreenSmallScale());
  return *hand;
}

Node& addGuide(Node* element, const Node& target, Vec2 point, Vec2 anchor = kMiddle) {
  // Lets removeGuideHead(node) find the element again. Targets that share a tag cannot be told
  // apart.
  element->setTag(target.tag());
  return add(element, kGuide, point, anchor);
}

void removeAll(const char* name) {
  for (Node* hand : layer().children(name)) hand->removeFromParent();
}

/// The window point that lies `offset` from the node's position in its parent.
Vec2 beside(const Node& node, Vec2 offset) {
  return node.parent() ? node.parent()->toWindow(node.position() + offset) : node.position() + offset;
}

Vec2 guidePoint(const Node& node, HEADPOSITION where) {
  // The offset runs from the anchor to the middle: a 100 x 60 node anchored at its lower left
  // corner gives (50, 30).
  return beside(node, where == HEAD_AT_NODE ? Vec2{} : node.size().at(kMiddle - node.anchor()));
}

void bob(Node& hand, float from) {
  const Vec2 point = hand.position();
  // Each round jumps to the shifted point and glides back in 0.8 s; a `from` of -50 makes the hand
  // rise from below.
  hand.run(forever({place(point + Vec2{0, from}), moveTo(0.8f, point)}));
}

void addRubbingHint(const Node& node, HEADPOSITION where, bool upright) {
  const Vec2 point = guidePoint(node, where);
  const Vec2 along = upright ? Vec2{0, 1} : Vec2{1, 0};
  Node& arrow = addGuide(create<Sprite>("head_zuoyou.png"), node, point);
  Node& hand = addGuide(create<Sprite>("head_guide.png"), node, point, kFingertip);
  // Swapping x and y of `along` gives the direction across the rubbing, which moves the arrow 73
  // scaled units off the hand's line: below it for a sideways rub, to its left for an upright one.
  arrow.setPosition(point - Vec2{along.y, along.x} * (73 * arrow.scale().x));
  for (Node* element : {&arrow, &hand}) element->setRotation(upright ? 90 : 0);
  // Swings 40 units to either side of the point, one crossing in 0.3 s.
  hand.run(forever({moveTo(0.3f, point - along * 40), moveTo(0.3f, point + along * 40)}));
}

}  // namespace

void HeadManager::addClickHead(const Node& node, HEADPOSITION where) {
  removeClickHead();
  removeMoveHead();
  removeGuideHead();
  // HEAD_AT_NODE falls through to the anchor, which makes the offset zero.
  const Vec2 spot = where == HEAD_LEFT_BOTTOM    ? Vec2{0, 0}
                    : where == HEAD_RIGHT_CENTER ? Vec2{1, 0.5f}
                    : where == HEAD_CENTER       ? kMiddle
                                                 : node.anchor();
  // For HEAD_LEFT_BOTTOM on a 100 x 60 node with a central anchor and scale 2, the offset is (-50,
  // -30) * 2 = (-100, -60).
  const Vec2 point = beside(node, node.size().at(spot - node.anchor()) * node.scale());
  add(create<Sprite>("head_click1.png"), kClick, point, {0.25f, 0.7f})
      .run(forever(animateFrames({"head_click1.png", "head_click2.png"}, 0.3f)));
}

bool HeadManager::hasClickHead() const {
  return layer().child(kClick) != nullptr;
}

void HeadManager::removeClickHead() {
  layer().removeChild(kClick);
}

// Adds to the dragging hands already shown instead of replacing them; they stay until
// removeMoveHead clears them all.
void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
  add(create<Sprite>("head_move.png"), kMove, from, kFingertip)
      .run(forever({delay(0.3f), moveTo(1.5f, to), delay(0.2f), place(from)}));
}

void HeadManager::addMoveHead(const std::vector<Vec2>& path) {
  // An empty path has no front() to start from.
  if (path.empty()) return;
  std::vector<Action> legs;
  legs.reserve(path.size());
  // The first leg leads to the starting point, so the hand rests there for 0.3 s at first and in
  // later rounds uses that leg to return from the last point.
  for (const Vec2 point : path) legs.push_back(moveTo(0.3f, point));
  add(create<Sprite>("head_move.png"), kMove, path.front(), kFingertip).run(forever(sequence(legs)));
}

void HeadManager::setMoveHeadVisible(bool visible) {
  for (Node* hand : layer().children(kMove)) hand->setVisible(visible);
}

void HeadManager::removeMoveHead() {
  removeAll(kMove);
}

void HeadManager::addCircleHead(const Node& node) {
  // Coordinates are in quarters of the node's size, measured from its position: on a 200 x 100
  // node, (0, 2) lies 50 above and (-2, 0) lies 100 to the left. The eight legs trace a diamond in
  // 0.8 s.
  const auto corner = [&node](float x, float y) { return beside(node, node.size().at({x / 4, y / 4})); };
  const auto leg = [&corner](float x, float y) { return moveTo(0.1f, corner(x, y)); };
  add(create<Sprite>("head_move.png"), kCircle, corner(0, 2), {0, 1})
      .run(forever({leg(-1, 1), leg(-2, 0), leg(-1, -1), leg(0, -2), leg(1, -1), leg(2, 0), leg(1, 1), leg(0, 2)}));
}

void HeadManager::removeCircleHead() {
  layer().removeChild(kCircle);
}

void HeadManager::addGuideHead(const Node& node, HEADPOSITION where) {
  Node& hand = addGuide(create<Sprite>("head_guide.png"), node, guidePoint(node, where), kFingertip);
  hand.setScaleY(-hand.scale().y);
  bob(hand, -50);
}

void HeadManager::addGuideHeadZuoYou(const Node& node, HEADPOSITION where) {
  addRubbingHint(node, where, false);
}

void HeadManager::addGuideHeadShangXia(const Node& node, HEADPOSITION where) {
  addRubbingHint(node, where, true);
}

void HeadManager::addXuanZhuanGuideHead(const Node& node, float size) {
  Node& arrow = addGuide(create<Sprite>("head_xuanzhuan.png"), node, node.windowPosition());
  arrow.setScale(arrow.scale() * size);
  arrow.run(spin(2));
}

void HeadManager::addParticleGuideHead(const Node& node, float size) {
  Node& ring = addGuide(create<Particles>("head_quan.plist"), node, node.windowPosition());
  ring.setScale(ring.scale() * size);
}

void HeadManager::removeGuideHead() {
  removeAll(kGuide);
}

void HeadManager::removeGuideHead(const Node& node) {
  if (Node* element = layer().child(kGuide, node.tag())) element->removeFromParent();
}

void HeadManager::addToolHead(const Node& node, bool flip) {
  // Keeps the tool hand single, which is why removeToolHead need not look for more than one.
  removeToolHead();
  Node& hand = add(create<Sprite>("head_guide.png"), kTool, node.windowPosition(), kFingertip);
  if (flip) hand.setScaleY(-hand.scale().y);
  bob(hand, flip ? 50 : -50);
}

void HeadManager::removeToolHead() {
  layer().removeChild(kTool);
}

}  // namespace game

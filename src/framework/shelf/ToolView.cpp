/*
 * Sorts touches on a shelf into taps and drags, and keeps its tools, boxes and shadows in order. A
 * touch starts with the tool under it as the click node; tryDrag offers that tool to the subclass
 * and clears the node if the drag is accepted. From then on, a null click node sends moves and the
 * lift to the drop hooks instead of the tap. The homes recorded on the first entry are what
 * sendHome and initTool later restore.
 */
#include "framework/shelf/ToolView.h"

#include "ads/RewardVideoManager.h"
#include "app/ScreenManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 400;
constexpr float kPullDistance = 60;
constexpr int kTapReach = 50;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 50;

/// One of the two nodes of a box.
struct BoxFace {
  std::string key;
  bool open;
};

// Splits a box's name into key and state: "egg_kai" gives the key "egg", open. The key must have
// at least one character; a tool with another ending is no box and gives nullopt.
std::optional<BoxFace> boxFace(const Node& tool) {
  const std::string& name = tool.name();
  for (const std::string_view ending : {"kai", "guan"}) {
    if (name.size() > ending.size() + 1 && name.ends_with(ending)) {
      return BoxFace{name.substr(0, name.size() - ending.size() - 1), ending == "kai"};
    }
  }
  return std::nullopt;
}

// The panel's name is part of it because tools in different panels may share a name.
std::string homeName(const Node& tool) {
  return tool.parent()->name() + tool.name();
}

void showShadow(const Node& tool, bool visible) {
  if (Node* shadow = BaseView::getYingZi(tool)) shadow->setVisible(visible);
}

void lift(Node& tool) {
  tool.run(moveBy(0.2f, {0, 30}));
  showShadow(tool, false);
}

Action wobble(float degrees) {
  return forever({rotateTo(0.5f, -degrees), rotateTo(0.5f, degrees)});
}

/// Where the shelf waits outside the window.
Vec2 offstage() {
  return {kSlideDistance * ScreenManager::getScreenFullScaleX(),
          -kSlideDistance * ScreenManager::getScreenFullScaleY()};
}

}  // namespace

void ToolView::onEnter() {
  // Set again at each entry, so a subclass that wants another type has to set it after calling
  // this method, as MoveToolView does.
  setDropType(TOOL_DROP_AT_ONCE);
  DropView::onEnter();
  // Homes are taken from the untouched layout. Recording them again on a later entry could save
  // tools that have been moved, and would add the locks twice.
  if (!homes_.empty()) return;
  for (Node* tool : tools()) {
    homes_.push_back({homeName(*tool), tool->tag(), tool->position(), tool->rotation()});
    RewardVideoManager::getInstance()->addNodeLock(*tool, 0.2f);
  }
}

std::vector<Node*> ToolView::tools() const {
  std::vector<Node*> all;
  for (const Node* panel : ui("tool").children()) std::ranges::copy(panel->children(), std::back_inserter(all));
  return all;
}

Node* ToolView::toolAt(Vec2 point) const {
  for (const Node* panel : ui("tool").children()) {
    std::vector<Node*> topFirst = panel->children();
    std::ranges::reverse(topFirst);
    // Shadows and "noclick" nodes are dropped before the hit test, so they do not block a tool
    // lying beneath them.
    std::erase_if(topFirst, [](const Node* node) { return node->name() == "noclick" || node->name() == "yingzi"; });
    if (Node* tool = firstHit(topFirst, point)) return tool;
  }
  return nullptr;
}

bool ToolView::onTouchBegan(const Touch& touch) {
  setClickNode(toolAt(touch.location));
  if (!getClickNode()) return false;
  // If the drag is refused, the click node stays set and the touch can still end as a tap.
  if (dropType_ == TOOL_DROP_AT_ONCE) tryDrag(touch);
  return true;
}

void ToolView::onTouchMoved(const Touch& touch) {
  if (!getClickNode()) return onToolDropMoved(touch);
  if (getClickNode()->name() == kSwipeArea || dropType_ != TOOL_DROP_ON_PULL) return;
  const Vec2 way = touch.location - touch.start;
  // The pull is measured across the shelf: leftwards from a vertical one, upwards from a
  // horizontal one. Moves the other way give a negative distance and do not start a drag.
  if ((vertical_ ? -way.x : way.y) >= kPullDistance * ScreenManager::getScreenSmallScale()) tryDrag(touch);
}

void ToolView::onTouchEnded(const Touch& touch) {
  Node* tool = getClickNode();
  if (!tool) return onToolDropEnded(touch);
  const Vec2 way = touch.location - touch.start;
  // The larger of the two distances counts, cut to a whole number: 50.9 becomes 50 and is still a
  // tap, 51 is not.
  if (static_cast<int>(std::max(std::abs(way.x), std::abs(way.y))) > kTapReach || tool->name() == kSwipeArea) return;
  sounds().playClickTool();
  RewardVideoManager& videos = *RewardVideoManager::getInstance();
  // A tap on a locked tool goes to the video manager, and onToolClick is not called.
  if (videos.getNodeIsLock(*tool)) return videos.onClickNodeLock(*tool);
  onToolClick(touch);
}

void ToolView::tryDrag(const Touch& touch) {
  if (RewardVideoManager::getInstance()->getNodeIsLock(*getClickNode())) return;
  // Clearing the click node is the handover: it makes onTouchMoved and onTouchEnded serve the drag
  // from here on.
  if (onToolDropBegan(touch)) setClickNode(nullptr);
}

void ToolView::sendHome(Node& tool) const {
  tool.stopActions();
  const auto home = std::ranges::find_if(
      homes_, [&tool](const TOOLPOSITION& entry) { return entry.tag == tool.tag() && entry.name == homeName(tool); });
  // A tool without a recorded home has its actions stopped but stays where it is.
  if (home == homes_.end()) return;
  tool.setPosition(home->position);
  tool.setRotation(home->rotation);
}

void ToolView::initTool() {
  for (Node* tool : tools()) {
    sendHome(*tool);
    tool->setVisible(true);
  }
  // This has to follow the loop, which has just made both faces of each box visible; it hides the
  // open ones again.
  onDecodeHeZiState(nullptr);
}

void ToolView::addComeAction(TOOL_COME_ROTAION way, bool lock) {
  if (lock) clearEvent(true);
  setVisible(true);
  stopActions();
  if (way == TOOL_IN_FROM_RIGHT) {
    setX(offstage().x);
  } else if (way == TOOL_IN_FROM_BELOW) {
    setY(offstage().y);
  } else {
    return;
  }
  run(moveTo(kSlideSeconds, {0, 0}, Ease::BackOut));
  // Touches come back when the slide is over. A locked exit does not give them back itself, so it
  // needs a locked entrance after it.
  if (lock) after(kSlideSeconds, [this] { clearEvent(false); });
}

void ToolView::addExitAction(TOOL_COME_ROTAION way, bool lock) {
  if (lock) clearEvent(true);
  stopActions();
  if (way != TOOL_OUT_RIGHT && way != TOOL_OUT_DOWN) return;
  // The factor keeps one axis of the offstage point, so the shelf leaves straight to the right or
  // straight down.
  run(moveTo(kSlideSeconds, offstage() * (way == TOOL_OUT_RIGHT ? Vec2{1, 0} : Vec2{0, 1}), Ease::BackIn));
  // Runs beside the slide and hides the shelf as the slide ends. Without the lock it stays visible
  // outside the window.
  if (lock) run(sequence({delay(kSlideSeconds), hide()}));
}

void ToolView::addTanChuBtn(const Node& panel) {
  float start = 0.1f;
  for (Node* button : panel.children()) {
    const Vec2 home = button->position();
    button->setVisible(false);
    // Each button waits hidden for its turn, then slides in from 200 units to the right of its
    // home.
    button->run(
        sequence({delay(start), place(home + Vec2{200, 0}), show(), moveTo(kSlideSeconds, home, Ease::BackOut)}));
    start += 0.2f;
  }
  clearEvent(true);
  // With three buttons the starts are 0.1, 0.3 and 0.5, and the loop leaves 0.7. Touches return at
  // 1.2 seconds, just after the last button lands at 1.0.
  after(start + kSlideSeconds, [this] { clearEvent(false); });
}

void ToolView::onDecodeHeZiState(const Node* tapped) {
  const std::optional<BoxFace> touched = tapped ? boxFace(*tapped) : std::nullopt;
  const bool opens = touched && !touched->open;
  if (opens) openBox_ = touched->key;
  for (Node* tool : tools()) {
    const std::optional<BoxFace> face = boxFace(*tool);
    if (!face) continue;
    // The right side is true just for the box being opened, whose open face shows and closed face
    // hides. For the other boxes it is false, which shows the closed face. Tapping an open box
    // makes it false for all of them.
    tool->setVisible(face->open == (opens && face->key == openBox_));
    showShadow(*tool, tool->isVisible());
  }
}

void ToolView::onToolClickJump() {
  Node* tool = getClickNode();
  if (!tool) return;
  // Added to wherever the tool is, so that a second tap in mid-air does not leave it up there.
  tool->run(tween(kJumpSeconds, [tool, height = 0.f](float t) mutable {
    // Taking off the height this jump added last time finds the ground again, even if another jump
    // is lifting the tool too.
    const float ground = tool->position().y - height;
    // A parabola: 0 at the start, 50 at t = 0.5, and 0 again at the end.
    height = 4 * kJumpHeight * t * (1 - t);
    tool->setY(ground + height);
  }));
  if (Node* shadow = getYingZi(*tool)) {
    shadow->setVisible(false);
    shadow->run(sequence({delay(kJumpSeconds), show()}));
  }
}

void ToolView::onToolClickMove() {
  if (getClickNode()) lift(*getClickNode());
}

void ToolView::onToolClickGray() {
  if (!getClickNode()) return;
  getClickNode()->setTint({100, 100, 100});
  showShadow(*getClickNode(), false);
}

void ToolView::onToolClickShake() {
  if (getClickNode()) getClickNode()->run(wobble(15));
}

void ToolView::onToolClickDropMove() {
  if (!getDropNode()) return;
  getDropNode()->run(wobble(20));
  lift(*getDropNode());
}

void ToolView::onToolClickDropMoveEnd() {
  Node* tool = getDropNode();
  // Without a dragged tool the whole shelf is reset instead.
  if (!tool) return initTool();
  sendHome(*tool);
  // A hidden tool, such as the face of a box that is not showing, must not get its shadow back.
  if (tool->isVisible()) showShadow(*tool, true);
}

void ToolView::onForeverJumpTool(const std::string& name, bool reset) {
  if (reset) initTool();
  const std::vector<Node*> all = tools();
  const auto named = std::ranges::find(all, name, &Node::name);
  if (named == all.end()) return;
  Node& tool = **named;
  tool.stopActions();
  // The jump lands on the spot where the tool is now, so a tool that may be in mid-air should be
  // reset first.
  tool.run(forever(jumpTo(kJumpSeconds, tool.position(), kJumpHeight)));
  if (Node* shadow = getYingZi(tool)) shadow->setOpacity(0);
}

}  // namespace game

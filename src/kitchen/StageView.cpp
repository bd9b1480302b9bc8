// The stage's touch handling, its clips and its handling of nodes. The requests are in StageRequests.cpp and
// StageStove.cpp.
#include "kitchen/StageView.h"

#include "app/RootLayers.h"
#include "kitchen/MiniGameView.h"
#include "kitchen/StepEndView.h"
#include "management/hud/ZhuUiView.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace game {

bool StageView::onTouchBegan(const Touch& touch) {
  setClickNode(nullptr);
  heldTask_ = nullptr;
  if (hasPopup() || shakeUnwantedTool(touch.location)) return false;
  // The loop runs over a copy, since `began` may end the step and so clear `tasks_`. The first
  // task to accept gets the whole touch.
  for (const std::shared_ptr<Task>& task : std::vector(tasks_)) {
    // Set before the call, so that a leaveStep within `began` can null it and the rest of the
    // touch reaches no task.
    heldTask_ = task;
    if (task->began(touch)) return true;
  }
  heldTask_ = nullptr;
  return false;
}

void StageView::onTouchMoved(const Touch& touch) {
  // The local pointer keeps the task alive even if its own callback clears `tasks_` and
  // `heldTask_`.
  if (const std::shared_ptr<Task> task = heldTask_; task && task->moved) task->moved(touch);
  onDropMove(touch);
}

void StageView::onTouchEnded(const Touch& touch) {
  if (const std::shared_ptr<Task> task = heldTask_; task && task->ended) task->ended(touch);
  heldTask_ = nullptr;
  onDropEnd(touch);
}

void StageView::addTask(Task task) {
  tasks_.push_back(std::make_shared<Task>(std::move(task)));
}

// `shakers_` and `heatLevel_` stay as they are, since they outlast a single step.
void StageView::leaveStep() {
  tasks_.clear();
  heldTask_ = nullptr;
}

bool StageView::hasPopup() const {
  return std::ranges::any_of(children(), [](const Node* node) {
    const auto* view = dynamic_cast<const BaseView*>(node);
    return view && view->getUINode();
  });
}

void StageView::shakeWhenUnwanted(const Nodes& tools) {
  shakers_ = all(tools);
}

// A tool shakes only if no current task lists it among its items. The touch is then used up, and
// no task sees it.
bool StageView::shakeUnwantedTool(Vec2 point) {
  Node* tool = firstHit(shakers_, point);
  const auto uses = [&](const std::shared_ptr<Task>& task) { return std::ranges::count(all(task->items), tool) > 0; };
  if (!tool || std::ranges::any_of(tasks_, uses)) return false;
  addClickNOAction(*tool);
  return true;
}

void StageView::openMiniGame(MiniGameView* game, GAME_STEP next, Callback onFinish) {
  // The step at opening is remembered. If `onFinish` or anything else has changed it by the time
  // the game is gone, `next` is dropped instead of overriding that change.
  game->setEnding(std::move(onFinish), [this, next, openedAt = step] {
    if (step == openedAt) changeStep(next);
  });
  addSUINode(game);
}

void StageView::goOnAfter(float seconds, GAME_STEP next) {
  after(seconds, [this, next] { changeStep(next); });
}

void StageView::goOn(const Callback& then, NextStep next) {
  if (then) then();
  if (next) changeStep(*next);
}

Node& StageView::addClip(const std::string& file, const std::string& name, bool loop, const std::string& animation) {
  Node* clip = layout().addChild(ReaderManager::getActionNodeFromStudio(file, animation, ALIGN_NONE, SCALE_NONE, loop));
  clip->setName(name);
  clip->preloadPictures();
  return *clip;
}

void StageView::playClip(Clip clip) {
  reveal(clip.adds);
  conceal(clip.covers);
  if (!clip.sound.empty()) sounds().playEffect(clip.sound);
  if (!clip.loopSound.empty()) sounds().playLoopEffect(clip.loopSound);
  Node& node = addClip(clip.file, "clip", clip.loops, clip.animation);
  node.setZ(clip.z);
  // Copied first, because the capture below moves `clip` and the order in which arguments are
  // evaluated is not fixed.
  const float seconds = clip.seconds;
  // `seconds` alone decides when the clip ends, whether it loops or not. What it covered comes
  // back in the same callback that removes it, before `then` runs and the step changes.
  node.after(seconds, [this, &node, clip = std::move(clip)] {
    node.removeFromParent();
    reveal(clip.covers);
    setOpacityOf(clip.returns, 255);
    sounds().stopLoopEffect(clip.loopSound);
    goOn(clip.then, clip.next);
  });
}

void StageView::playEggSounds(float firstKnock, float secondKnock, float breaks) {
  for (const float knock : {firstKnock, secondKnock}) {
    after(knock, [] { sounds().playEffect("VX/CF/zhaxia/jidan_qiao.mp3"); });
  }
  after(breaks, [] { sounds().playEffect("VX/CF/zhaxia/jidanpo.mp3"); });
}

void StageView::swapTrays(const Nodes& leaving, const Nodes& coming, NextStep next, Callback then) {
  sounds().playAddTool();
  slideOut(leaving, kOneScreenRight, 1);
  // The wait equals the leaving tray's slide, so the second tray sets off when the first is gone.
  layout().after(1, [this, coming, next, then = std::move(then)] {
    sounds().playAddTool();
    slideIn(coming, one(coming).position() + kOneScreenRight, 1, next, then);
  });
}

void StageView::finishStage() {
  addChild(create<StepEndView>());
  director().scene()->at<ZhuUiView>(kHudName).addNextVisible(true);
}

void StageView::finishDish() {
  addChild(create<StepEndView>());
  // The parent must be a StepView, or the cast throws std::bad_cast. It is handed this stage's own
  // step as it stands when the 3 s are over.
  after(3, [this] { dynamic_cast<StepView&>(*parent()).changeStep(step); });
}

Node* StageView::firstHidden(const Nodes& nodes) const {
  const std::vector<Node*> candidates = all(nodes);
  const auto hidden = std::ranges::find_if_not(candidates, &Node::isVisible);
  return hidden == candidates.end() ? nullptr : *hidden;
}

// An empty list counts as used up.
bool StageView::areUsedUp(const Nodes& nodes) const {
  return std::ranges::all_of(all(nodes), [](const Node* node) { return node->opacity() == 0; });
}

void StageView::reveal(const Nodes& nodes) const {
  for (Node* node : all(nodes)) node->setVisible(true);
}

void StageView::conceal(const Nodes& nodes) const {
  for (Node* node : all(nodes)) node->setVisible(false);
}

void StageView::setOpacityOf(const Nodes& nodes, int opacity) const {
  for (Node* node : all(nodes)) {
    node->setOpacity(opacity);
    if (Node* shadow = getYingZi(*node)) shadow->setOpacity(opacity);
  }
}

void StageView::dropIn(const Nodes& nodes, float height) const {
  reveal(nodes);
  for (Node* node : all(nodes)) effects().addDiaoLuo(*node, height);
}

// The loop ends because dropIn shows each slice, so firstHidden moves on to the next and at last
// gives null. Slices that already show do not fall again.
void StageView::freeSlices(const Nodes& segments, const Nodes& slices, int firstTag, int lastTag) const {
  conceal(tagged(segments, firstTag, lastTag));
  while (Node* slice = firstHidden(tagged(slices, firstTag, lastTag))) dropIn(*slice, kShortFall);
}

// The scale ends at 1 whatever it was before, so a node laid out at another scale does not get
// that back.
void StageView::popIn(const Nodes& nodes) const {
  reveal(nodes);
  for (Node* node : all(nodes)) {
    node->setScale(0);
    node->run(scaleTo(kPopSeconds, 1));
  }
}

// The nodes stay visible at scale 0; popIn can grow them again.
void StageView::popOut(const Nodes& nodes) const {
  for (Node* node : all(nodes)) node->run(scaleTo(kPopSeconds, 0));
}

void StageView::fadeIn(const Nodes& nodes, float seconds) const {
  reveal(nodes);
  for (Node* node : all(nodes)) {
    node->setOpacity(0);
    node->run(fadeTo(seconds, 255));
  }
}

void StageView::shift(const Nodes& nodes, Vec2 offset, float seconds) const {
  // Step by step, so that two shifts of one piece add up even when they overlap.
  for (Node* node : all(nodes)) {
    // Each call adds only the part since the last one: with an offset of 100, going from t = 0.25
    // to 0.5 moves the node by 25.
    node->run(tween(seconds, [node, offset, done = 0.f](float t) mutable {
      node->setPosition(node->position() + offset * (t - done));
      done = t;
    }));
  }
}

void StageView::slideOut(const Nodes& nodes, Vec2 offset, float seconds) const {
  for (Node* node : all(nodes)) node->run(sequence({moveBy(seconds, offset), hide()}));
}

void StageView::sendOff(Node& node, Vec2 offset, float seconds, NextStep next) {
  // `place` gets the position read now, before the move begins. Hiding comes before it, so the
  // jump back is not seen.
  node.run(
      sequence({moveBy(seconds, offset), hide(), place(node.position()), call([this, next] { goOn(nullptr, next); })}));
}

// The opacity is still 0 at the end, so reveal alone does not bring the node back into sight;
// fadeIn or setOpacityOf does.
void StageView::liftOff(Node& node, Vec2 offset, NextStep next) {
  node.run(sequence({together({moveBy(0.5f, offset), fadeTo(0.5f, 0)}), delay(0.1f), hide(), place(node.position()),
                     call([this, next] { goOn(nullptr, next); })}));
}

void StageView::slideIn(const Nodes& node, Vec2 from, float seconds, NextStep next, Callback then) {
  Node& coming = one(node);
  coming.setVisible(true);
  coming.run(
      sequence({moveTo(seconds, coming.position()), call([this, next, then = std::move(then)] { goOn(then, next); })}));
  // This has to stay last: moveTo above takes its destination from the node's position, which
  // would otherwise already be `from`.
  coming.setPosition(from);
}

std::vector<Node*> StageView::tagged(const Nodes& nodes, int firstTag, int lastTag) const {
  std::vector<Node*> found = all(nodes);
  std::erase_if(found, [=](const Node* node) { return node->tag() < firstTag || node->tag() > lastTag; });
  return found;
}

// areUsedUp tests this same opacity, so an item counts as used up whether or not it is visible.
void StageView::useUp(Node& item) {
  item.setOpacity(0);
  if (Node* shadow = getYingZi(item)) shadow->setOpacity(0);
}

void StageView::hideCopy() const {
  if (getDropingView()) getDropingView()->setVisible(false);
}

void StageView::hideCopyFor(float seconds) {
  hideCopy();
  layout().after(seconds, [this, copy = Weak<Sprite>(getDropingView())] {
    // By now the drag may be over, or another may have begun with a copy of its own, which must
    // not be touched.
    if (isDragging() && copy == getDropingView()) copy->setVisible(true);
  });
}

}  // namespace game

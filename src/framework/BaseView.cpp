/*
 * Runs a view's buttons, tests points against nodes, loads layouts, and opens and closes popups
 * with sound and motion. A press stores the button's node as the click node, and the release looks
 * that node up again to find the action, so changing the click node in between changes what acts.
 * Popups animate their layout rather than themselves, which leaves the backdrop in place. Both
 * ways of closing meet in `leave`, which removes the view after its motion.
 */
#include "framework/BaseView.h"

#include <utility>

#include "app/ScreenManager.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kSlideSeconds = 1;

/// The point in the space of the node's parent, if the node can be touched at all.
std::optional<Vec2> touchable(const Node* node, Vec2 point) {
  if (!node || !node->parent() || !node->isShown() || node->opacity() == 0) return std::nullopt;
  return node->parent()->fromWindow(point);
}

}  // namespace

bool BaseView::onTouchBegan(const Touch& touch) {
  // The press comes first so that buttons still work in a modal view, which claims the touch even
  // when none is hit.
  return pressButton(touch.location) || modal_;
}

void BaseView::onTouchEnded(const Touch& /*touch*/) {
  releaseButton();
}

bool BaseView::pressButton(Vec2 point) {
  // Cleared first, so that a missed or refused press cannot leave an earlier button to act on
  // release.
  setClickNode(nullptr);
  const Button* hit = buttonAt(point);
  if (!hit) return false;
  const Button button = *hit;  // The callback may add buttons.
  if (button.style.onPress && !button.style.onPress()) return false;
  setClickNode(button.node);
  return true;
}

void BaseView::releaseButton() {
  const auto pressed = std::ranges::find(buttons_, getClickNode(), [](const Button& b) { return b.node.get(); });
  // With a null click node the search can match a button whose node is gone, so the node is tested
  // as well.
  if (!getClickNode() || pressed == buttons_.end()) return;
  // Copied because the action may change `buttons_`, which would invalidate `pressed`.
  const Button button = *pressed;
  if (button.style.sound) sounds().playClickToolDouDou();
  if (button.style.pop > 0) effects().playToFlatToInit(*button.node, button.style.pop, button.style.pop);
  if (button.action) button.action();
}

bool BaseView::wouldClaim(const Touch& touch) const {
  return modal_ || buttons_.empty() || buttonAt(touch.location);
}

void BaseView::addButton(Node& node, std::function<void()> action, ButtonStyle style) {
  // Adding a node again replaces its button and moves it to the end of the test order. Entries
  // whose node is gone are dropped on the way.
  std::erase_if(buttons_, [&node](const Button& button) { return !button.node || button.node == &node; });
  buttons_.push_back({&node, std::move(action), std::move(style)});
}

const BaseView::Button* BaseView::buttonAt(Vec2 point) const {
  // Where buttons overlap, the one added first is hit.
  const auto hit = std::ranges::find_if(buttons_, [point](const Button& b) { return getIsClickNode(b.node, point); });
  return hit == buttons_.end() ? nullptr : &*hit;
}

Node& BaseView::layout() const {
  return uiNode_ ? *uiNode_ : at("its layout");
}

Node& BaseView::loadUI(const std::string& file, ALIGNTYPE align, SCALETYPE scale, Size reference) {
  setUINode(addChild(ReaderManager::getNodeFromStudio(file, align, scale, reference)));
  return layout();
}

Node& BaseView::loadBackground(const std::string& file) {
  setUIBgNode(addChild(ReaderManager::getNodeFromStudio(file, ALIGN_CENTER, SCALE_COVER)));
  return *getUIBgNode();
}

Node& BaseView::loadPopup(const std::string& file, Size reference) {
  setModal(true);
  // Added before the layout, so that the layout lies on top of it.
  addGrayLayer();
  return loadUI(file, ALIGN_CENTER, SCALE_FIT, reference);
}

bool BaseView::getIsClickNode(const Node* node, Vec2 point) {
  const std::optional<Vec2> local = touchable(node, point);
  // The box is in the parent's space, hence the converted point.
  return local && node->box().contains(*local);
}

bool BaseView::getIsClickNodeRect(const Node* node, Vec2 point, float size) {
  const std::optional<Vec2> local = touchable(node, point);
  return local && node->box().intersects(Rect::around(*local, size * ScreenManager::getScreenSmallScale()));
}

bool BaseView::getIsClickNodeCircle(const Node* node, Vec2 point, float size) {
  const std::optional<Vec2> local = touchable(node, point);
  return local && (*local - node->position()).length() < size / 2;
}

Node* BaseView::firstHit(const std::vector<Node*>& nodes, Vec2 point) {
  const auto hit = std::ranges::find_if(nodes, [point](const Node* node) { return getIsClickNode(node, point); });
  return hit == nodes.end() ? nullptr : *hit;
}

Node* BaseView::getYingZi(const Node& node) {
  return node.parent() ? node.parent()->child("yingzi", node.tag()) : nullptr;
}

void BaseView::addGrayLayer() {
  Sprite* backdrop = addChild(ScreenManager::createWindowCover("common/hui.png"));
  backdrop->setName("grayLayer");
  backdrop->setOpacity(0);
  // Takes as long as the pop-in, so backdrop and popup are ready together.
  backdrop->run(fadeTo(kPopSeconds, 255));
}

void BaseView::addSUINode(BaseView* popup, int z) {
  sounds().playEffect("caidanchu.mp3");
  // The popup must have loaded its layout in `onRun` by now, since only the layout is scaled.
  Node& content = addChild(popup, z)->layout();
  // Read before it is zeroed: a layout fitted at 0.8 has to grow back to 0.8, not to 1.
  const Vec2 scale = content.scale();
  content.setScale(0);
  content.run(scaleTo(kPopSeconds, scale, Ease::BackOut));
}

void BaseView::addSUINodeMove(BaseView* popup, int z) {
  sounds().playEffect("caidanchu.mp3");
  Node& content = addChild(popup, z)->layout();
  const Vec2 home = content.position();
  // Starts one reference width to the left of its place, then slides home.
  content.setX(home.x - kReferenceSize.width);
  content.run(moveTo(kSlideSeconds, home, Ease::BackOut));
}

void BaseView::removeSUINode(BaseView* popup, std::function<void()> done) {
  popup->leave(scaleTo(kPopSeconds, 0, Ease::BackIn), std::move(done));
}

void BaseView::removeSUINodeMove(BaseView* popup, std::function<void()> done) {
  // Moves on to the right, so the popup leaves on the side opposite to where it came in.
  popup->leave(moveBy(kSlideSeconds, {kReferenceSize.width, 0}, Ease::BackIn), std::move(done));
}

void BaseView::leave(Action motion, std::function<void()> done) {
  // A second call returns here, and its `done` is not run.
  if (std::exchange(closing_, true)) return;
  sounds().playEffect("caidantui.mp3");
  // By default this switches touches off, so no button can be pressed during the motion.
  onClosing();
  layout().run(sequence({std::move(motion), call([this, done = std::move(done)] {
                           // `done` runs while the view is still in its parent, and the removal
                           // comes last.
                           if (done) done();
                           removeFromParent();
                         })}));
  // The fade takes half a second, so in a slide of one second the backdrop is gone halfway
  // through.
  if (Node* backdrop = child("grayLayer")) backdrop->run(fadeTo(kPopSeconds, 0));
}

}  // namespace game

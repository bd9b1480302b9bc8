/*
 * Runs one drag from press to return: onDropBegin builds a copy of the drop node on the effect
 * layer, onDropMove keeps it under the finger, and onDropEnd sends it back. The view and the copy
 * refer to each other only weakly, so either may disappear first. The copy's own exit is what
 * restores the source node and clears the view's two references, so those stay set during the
 * flight home. The drop node must be set before onDropBegin is called.
 */
#include "framework/DropView.h"

#include <utility>

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "app/bar/ButtonLayer.h"
#include "engine/fx/MotionStreak.h"
#include "engine/scene/RenderTexture.h"
#include "services/HeadManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kReturnSeconds = 0.3f;

// A node without a shadow is fine; then only the node itself changes.
void showWithShadow(Node& node, bool visible) {
  node.setVisible(visible);
  if (Node* shadow = BaseView::getYingZi(node)) shadow->setVisible(visible);
}

/// However the copy leaves the screen, its source comes back and its view forgets the drag.
class DraggedCopy : public Sprite {
 public:
  DraggedCopy(DropView& view, Node& source) : view_(&view), source_(&source) {}

  Node* source() const { return source_; }

 private:
  // The source is shown first, even if the view is gone. The view's references are cleared only if
  // this copy is still the current one; otherwise a late exit would wipe out a newer drag.
  void onExit() override {
    if (source_) showWithShadow(*source_, true);
    if (!view_ || view_->getDropingView() != this) return;
    view_->setDropingView(nullptr);
    view_->setDropNode(nullptr);
  }

  Weak<DropView> view_;
  Weak<Node> source_;
};

// Copies two levels, children and grandchildren; anything deeper is left out. The source's x scale
// is used for both axes.
void imitate(Sprite& copy, const Node& source) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&source)) copy.setTexture(sprite->texture());
  copy.setSize(source.size());
  copy.setScale(source.scale().x);
  for (const Node* child : source.children()) {
    Node* childCopy = copy.addChild(DropView::addReaderDropView(*child), child->z());
    // Needed for children without a picture, because addReaderDropView copies visibility only for
    // pictures.
    childCopy->setVisible(child->isVisible());
    // The canvas copy already shows what was drawn into it, so its children are not copied as
    // well.
    if (dynamic_cast<const RenderTexture*>(child)) continue;
    for (const Node* grandchild : child->children()) {
      childCopy->addChild(DropView::addReaderDropView(*grandchild), grandchild->z());
    }
  }
}

}  // namespace

void DropView::onDropBegin(const Touch& touch, const DragStyle& style) {
  Node* source = getDropNode();
  if (!source) return;
  hands().setMoveHeadVisible(false);
  buttonBar().onDropStartAction();
  sounds().playEffect("drop_music.mp3");

  auto* copy = create<DraggedCopy>(*this, *source);
  if (style.file.empty()) {
    imitate(*copy, *source);
  } else {
    copy->setImage(style.file);
  }
  EffectLayer::getInstance()->addChild(copy, EffectLayer::kDraggedZ);
  copy->setName(EffectLayer::kDraggedName);
  copy->setAnchor(style.anchor);
  copy->setPosition(touch.location);
  const float screenScale = ScreenManager::getScreenSmallScale();
  // Read after the picture is set up, since imitate() gives the copy the source's scale. With a
  // natural scale of 1 and the default style, the copy starts at 0.8 and grows to 1.2 while it
  // turns back by 30 degrees.
  const Vec2 natural = copy->scale() * screenScale;
  copy->setScale(natural * 0.8f);
  copy->setRotation(style.rotation + 30);
  copy->run(
      together({scaleTo(kGrowSeconds, natural * style.scale, Ease::BackOut), rotateTo(kGrowSeconds, style.rotation)}));
  setDropingView(copy);
  dragging_ = true;

  if (style.keepVisible) {
    source->setVisible(true);
  } else {
    showWithShadow(*source, false);
  }
  // A streak from an earlier drag goes first, even if this drag has none.
  removeStreak();
  if (style.streak) {
    streak_ = EffectLayer::getInstance()->addChild(create<MotionStreak>(1.f, 1.f, 10 * screenScale, "streak.png"));
    streak_->setPosition(touch.location);
  }
}

void DropView::onDropMove(const Touch& touch) {
  if (!dragging_ || !dropingView_) return;
  hands().setMoveHeadVisible(false);
  dropingView_->setPosition(touch.location);
  if (streak_) streak_->setPosition(touch.location);
}

void DropView::onDropEnd(const Touch& /*touch*/) {
  // Clearing the flag here makes a second end harmless: release, lost touch and onExit can all
  // arrive for the same drag.
  if (!std::exchange(dragging_, false)) return;
  hands().setMoveHeadVisible(true);
  buttonBar().onDropEndAction();
  removeStreak();
  // The setter accepts any Sprite, but only a DraggedCopy knows its source.
  auto* copy = dynamic_cast<DraggedCopy*>(getDropingView());
  if (!copy) return;
  const Node* source = copy->source();
  // Without a visible source the copy leaves to the left by one window width: from x = 700 in a
  // window 1210 wide it goes to -510.
  const Vec2 target = source && source->opacity() != 0 ? source->windowPosition()
                                                       : copy->position() - Vec2{director().windowSize().width, 0};
  // Removing the copy at the end triggers DraggedCopy::onExit, which shows the source again.
  copy->run(sequence({together({moveTo(kReturnSeconds, target), fadeTo(kReturnSeconds, 100)}), removeSelf()}));
}

void DropView::onExit() {
  // The release will never reach this view, and a copy left behind would block every touch.
  if (dragging_ && dropingView_) dropingView_->setVisible(false);
  onDropEnd({});
}

Vec2 DropView::dropTip(const Touch& touch, Vec2 fractions) const {
  if (!dropingView_) return touch.location;
  // With a copy of 100 by 50 at scale 1.2, fractions {-0.5, 0.5} give the finger plus (-60, 30).
  // The offset grows with the copy in the first half second.
  return touch.location + dropingView_->size().at(fractions) * dropingView_->scale();
}

Node* DropView::addReaderDropView(const Node& node) {
  const auto* canvas = dynamic_cast<const RenderTexture*>(&node);
  const Sprite* picture = canvas ? &canvas->sprite() : dynamic_cast<const Sprite*>(&node);
  if (!picture) {
    // A node without a picture becomes an empty one that keeps only its anchor and size.
    Node* empty = create<Node>();
    empty->setAnchor(node.anchor());
    empty->setSize(node.size());
    return empty;
  }
  Node* copy = create<Sprite>(picture->texture());
  // For a canvas the anchor is that of its inner sprite, while the other properties come from the
  // node.
  copy->setAnchor(picture->anchor());
  copy->setName(node.name());
  copy->setVisible(node.isVisible());
  copy->setOpacity(node.opacity());
  copy->setRotation(node.rotation());
  copy->setScale(node.scale());
  copy->setPosition(node.position());
  return copy;
}

void DropView::removeStreak() {
  if (streak_) streak_->removeFromParent();
  streak_ = nullptr;
}

}  // namespace game

/*
 * Keeps a tree in which parents own their children through shared pointers and children point back
 * with a bare one. Attaching, detaching and changing z keep the back pointer, the z order and the
 * in-scene flag in step. Actions are shared with the director's runner and are stopped by setting
 * their `over` flag. Drawing walks the same tree, multiplying transforms and opacity on the way
 * down.
 */
#include "engine/scene/Node.h"

#include <charconv>
#include <iostream>
#include <utility>

#include "engine/Director.h"
#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutData.h"
#include "engine/scene/Canvas.h"

namespace engine {
namespace {

template <class Test>
Node* firstOf(const std::vector<std::shared_ptr<Node>>& nodes, Test test) {
  const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return test(*node); });
  return found == nodes.end() ? nullptr : found->get();
}

// Without leading digits, or when the number overflows, `from_chars` leaves the value at -1, which
// `find` rejects as an index.
int toInt(std::string_view digits) {
  int value = -1;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

// The shared pointer must exist before `init` runs, because adding children or actions there may
// call `shared_from_this`.
void adopt(Node* node) {
  director().keepForFrame(std::shared_ptr<Node>(node));
  node->init();
}

Node::~Node() {
  stopActionsIf([](int) { return true; });
  // A child held elsewhere can outlive its parent and must not keep a pointer to it.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::attach(Node* child, int z) {
  if (!child) return;  // Its file was missing, which has been logged.
  child->detach();
  child->parent_ = this;
  child->z_ = z;
  insertInOrder(child->shared_from_this());
  // Comes last, so that `onEnter` finds the node already linked to its parent and in its place.
  child->setInScene(inScene_);
}

void Node::insertInOrder(std::shared_ptr<Node> child) {
  // The upper bound puts a newcomer behind its equals: with z values 0, 0, 1, a new 0 goes to
  // index 2.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
  children_.insert(place, std::move(child));
}

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  if (!parent_) return;
  // Holds the node while it is out of the list, since the parent may be its only owner.
  std::shared_ptr<Node> self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_->insertInOrder(std::move(self));
}

void Node::detach() {
  if (!parent_) return;
  const std::shared_ptr<Node> self = shared_from_this();
  director().keepForFrame(self);
  // Runs while the parent is still linked, so `onExit` can reach it. A hook may itself detach the
  // node, hence the second test of `parent_`.
  setInScene(false);
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
}

// A node without a parent passes through `detach` unchanged, but its actions are still ended.
void Node::removeFromParent() {
  detach();
  endActionsBelow();
}

void Node::removeChild(std::string_view name) {
  if (Node* node = child(name)) node->removeFromParent();
}

void Node::removeAllChildren() {
  for (Node* node : children()) node->removeFromParent();
}

void Node::setInScene(bool inScene) {
  if (inScene_ == inScene) return;
  inScene_ = inScene;
  if (inScene) onEnter();
  for (Node* node : children()) {
    // A hook may have moved a child of the copied list elsewhere, and such a child is skipped.
    // Passing `inScene_` rather than the argument respects a change that a hook made to this node
    // meanwhile.
    if (node->parent_ == this) node->setInScene(inScene_);
  }
  if (!inScene) onExit();
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> nodes;
  nodes.reserve(children_.size());
  for (const auto& node : children_) nodes.push_back(node.get());
  return nodes;
}

std::vector<Node*> Node::children(std::string_view name) const {
  std::vector<Node*> nodes = children();
  std::erase_if(nodes, [name](const Node* node) { return node->name_ != name; });
  return nodes;
}

void Node::forEachBelow(const std::function<void(Node&)>& visitor) {
  visitor(*this);
  for (const auto& node : children_) node->forEachBelow(visitor);
}

Node* Node::child(std::string_view name) const {
  return firstOf(children_, [name](const Node& node) { return node.name_ == name; });
}

Node* Node::child(std::string_view name, int tag) const {
  return firstOf(children_, [name, tag](const Node& node) { return node.tag_ == tag && node.name_ == name; });
}

Node* Node::childByTag(int tag) const {
  return firstOf(children_, [tag](const Node& node) { return node.tag_ == tag; });
}

// Resolves one step and leaves the rest to the node it finds: "a#3/@0" looks for a child named "a"
// with tag 3, which then looks up "@0" among its own children.
Node* Node::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  Node* node = nullptr;
  if (step.starts_with('@')) {
    const int index = toInt(step.substr(1));
    if (index >= 0 && index < childCount()) node = children_[index].get();
  } else if (const std::size_t hash = step.find('#'); hash != std::string_view::npos) {
    const int tag = toInt(step.substr(hash + 1));
    node = hash == 0 ? childByTag(tag) : child(step.substr(0, hash), tag);
  } else {
    node = child(step);
  }
  return node && slash != std::string_view::npos ? node->find(path.substr(slash + 1)) : node;
}

void Node::failAt(std::string_view path) const {
  std::cerr << "zestmoor: " << (origin_.layout ? origin_.layout->file : "a view") << " has no node \"" << path << '"'
            << (find(path) ? " of the kind needed" : "") << (name_.empty() ? "" : " below " + name_) << '\n';
  std::abort();
}

Transform Node::toWindow() const {
  return parent_ ? parent_->toWindow() * toParent() : toParent();
}

void Node::run(Action action, int tag) {
  // Finished actions leave the list only here, so other readers of it must check `over`.
  std::erase_if(actions_, [](const auto& running) { return running->over; });
  actions_.push_back(director().actions().add(*this, std::move(action), tag));
}

void Node::after(float seconds, std::function<void()> callback) {
  run(sequence({delay(seconds), call(std::move(callback))}));
}

void Node::stopActions() {
  stopActionsIf([](int tag) { return tag != kInnateTag; });
}

void Node::stopAction(int tag) {
  stopActionsIf([tag](int other) { return other == tag; });
}

bool Node::hasActions() const {
  return std::ranges::any_of(actions_,
                             [](const auto& running) { return !running->over && running->tag != kInnateTag; });
}

void Node::endActionsBelow() {
  stopActionsIf([](int) { return true; });
  for (const auto& node : children_) node->endActionsBelow();
}

void Node::stopActionsIf(const std::function<bool(int)>& matches) {
  // Entries stay in the list, and an action that is already over stays over whatever `matches`
  // says.
  for (const auto& running : actions_) running->over = running->over || matches(running->tag);
}

void Node::visit(Canvas& canvas, const Transform& parentToPixels, float parentAlpha) {
  if (!visible_) return;
  const float alpha = parentAlpha * static_cast<float>(color_.a) / 255;
  // The product counts, not the node's own value: 30 under a parent at 10 gives about 1.2, so the
  // node and all below it are skipped.
  if (alpha * 255 < 1.5f) return;  // An opacity of 1 means "there, but unseen".
  const Transform toPixels = parentToPixels * toParent();
  // Clears the request as it is served. A node that returned above keeps its request until it is
  // really drawn.
  if (std::exchange(preloads_, false)) forEachBelow([&](Node& node) { node.preload(canvas, toPixels); });
  const Rect outerClip = clips_ ? canvas.narrowClip(toPixels * Rect{0, 0, size_.width, size_.height}) : Rect{};
  // Relies on the z order: children below 0 are drawn behind the node, the rest in front. This
  // walks the real list, so nothing called from here may add or remove children of this node.
  auto next = children_.begin();
  for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->visit(canvas, toPixels, alpha);
  draw(canvas, toPixels, {color_.r, color_.g, color_.b, static_cast<std::uint8_t>(std::lround(alpha * 255))});
  for (; next != children_.end(); ++next) (*next)->visit(canvas, toPixels, alpha);
  if (clips_) canvas.restoreClip(outerClip);
}

}  // namespace engine

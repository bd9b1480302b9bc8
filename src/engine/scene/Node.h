// The scene graph's node, and the ways to make one and to hold on to one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class ActionBody;
class Canvas;
struct LayoutData;
struct NodeData;
struct RunningAction;
/// Made by the functions of Actions.h, and run once.
using Action = std::shared_ptr<ActionBody>;

/// A parent owns its children. A node that is new or was removed lives to the end of the frame, so a callback may
/// remove the very node it runs on.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree. Children are kept in z order, then in order of arrival.
  template <class T>
  T* addChild(T* child, int z = 0) {
    attach(child, z);
    return child;
  }
  /// Takes the node out of the tree and ends its actions and those of all below it.
  void removeFromParent();
  /// Takes the node out of the tree; its actions wait until it is added again.
  void detach();
  /// Removes the first child of that name, if there is one.
  void removeChild(std::string_view name);
  void removeAllChildren();
  Node* parent() const { return parent_; }
  /// A copy, so that a loop over it may add and remove children.
  std::vector<Node*> children() const;
  std::vector<Node*> children(std::string_view name) const;
  /// Calls `visitor` for the node and all below it, parents first. It must not change the tree.
  void forEachBelow(const std::function<void(Node&)>& visitor);
  int childCount() const { return static_cast<int>(children_.size()); }
  /// The first direct child that fits, or null.
  Node* child(std::string_view name) const;
  Node* child(std::string_view name, int tag) const;
  Node* childByTag(int tag) const;
  /// Walks a path such as "guo/shui". A step may be "name#tag", "#tag", or "@0" for the first child. Null if absent.
  Node* find(std::string_view path) const;
  /// The same for a node that the layout must have: the game stops, naming file and path, when it does not.
  template <class T = Node>
  T& at(std::string_view path) const {
    T* node = dynamic_cast<T*>(find(path));
    if (!node) failAt(path);
    return *node;
  }
  bool isInScene() const { return inScene_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  void setZ(int z);

  // Placement. The anchor, in fractions of the size, is the point that stands at the position.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScaleX(float x) { scale_.x = x; }
  void setScaleY(float y) { scale_.y = y; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  Transform toParent() const { return Transform::place(position_, size_.at(anchor_), scale_, rotation_); }
  Transform toWindow() const;
  Vec2 toWindow(Vec2 local) const { return toWindow() * local; }
  Vec2 fromWindow(Vec2 point) const { return toWindow().inverse() * point; }
  /// The position, in window coordinates.
  Vec2 windowPosition() const { return parent_ ? parent_->toWindow(position_) : position_; }
  /// The upright box around the node, in its parent's space and in the window.
  Rect box() const { return toParent() * Rect{0, 0, size_.width, size_.height}; }
  Rect windowBox() const { return toWindow() * Rect{0, 0, size_.width, size_.height}; }

  // Appearance. Opacity is the node's own value; what is drawn is multiplied down the tree.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Visible, and so is everything above it.
  bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
  int opacity() const { return color_.a; }
  void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
  void setTint(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }
  Color tint() const { return {color_.r, color_.g, color_.b}; }
  void setClipsChildren(bool clips) { clips_ = clips; }

  // Actions wait until their node is in the running scene, go on while it is hidden, and end with it.
  void run(Action action, int tag = 0);
  /// Short for a sequence of a delay and a call.
  void after(float seconds, std::function<void()> callback);
  void stopActions();
  void stopAction(int tag);
  bool hasActions() const;
  void setActionsPaused(bool paused) { paused_ = paused; }
  bool areActionsDue() const { return inScene_ && !paused_; }
  /// The tag of actions that are part of what a node is (an emitter's motion) and that `stopActions` spares.
  static constexpr int kInnateTag = -1;

  /// Where in which layout the node was described; empty for a node made in code.
  struct Origin {
    std::shared_ptr<const LayoutData> layout;
    const NodeData* data = nullptr;
  };
  const Origin& origin() const { return origin_; }
  void setOrigin(Origin origin) { origin_ = std::move(origin); }

  /// When it is next drawn, the pictures of all below it are loaded, hidden ones too, so that none stalls a later
  /// frame.
  void preloadPictures() { preloads_ = true; }
  /// Draws the node and all below it.
  void visit(Canvas& canvas, const Transform& parentToPixels, float parentAlpha);

 protected:
  /// The second phase of `create`, in which the node can already be held and be given children and actions.
  virtual void init() {}
  /// On entering and leaving the running scene; a parent enters before its children.
  virtual void onEnter() {}
  virtual void onExit() {}
  virtual void draw(Canvas& /*canvas*/, const Transform& /*toPixels*/, Color /*color*/) {}
  virtual void preload(Canvas& /*canvas*/, const Transform& /*toPixels*/) {}

 private:
  friend class Director;
  friend void adopt(Node* node);

  void attach(Node* child, int z);
  void insertInOrder(std::shared_ptr<Node> child);
  void setInScene(bool inScene);
  void endActionsBelow();
  void stopActionsIf(const std::function<bool(int tag)>& matches);
  [[noreturn]] void failAt(std::string_view path) const;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::string name_;
  Origin origin_;
  int tag_ = 0;
  int z_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  Color color_;
  bool visible_ = true;
  bool clips_ = false;
  bool preloads_ = false;
  bool paused_ = false;
  bool inScene_ = false;
};

void adopt(Node* node);

/// Makes a node of any class. Unless it is given a parent or held in a `Ref`, it goes at the end of the frame.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
  T* node = new T(std::forward<Arguments>(arguments)...);
  adopt(node);
  return node;
}

/// Keeps a node alive without being its parent.
template <class T>
class Ref {
 public:
  Ref(T* node = nullptr) : owner_(node ? node->shared_from_this() : nullptr), node_(node) {}
  T* get() const { return owner_ ? node_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  std::shared_ptr<Node> owner_;
  T* node_;
};

/// Remembers a node that someone else owns, and reads null once it is gone.
template <class T>
class Weak {
 public:
  Weak(T* node = nullptr) : life_(node ? node->weak_from_this() : std::weak_ptr<Node>()), node_(node) {}
  T* get() const { return life_.expired() ? nullptr : node_; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  std::weak_ptr<Node> life_;
  T* node_;
};

}  // namespace engine

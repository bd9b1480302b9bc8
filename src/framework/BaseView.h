// The base of every screen, popup and cooking stage: its layout, its buttons, hit tests, and opening and closing
// popups.
#pragma once

#include "engine/input/Layer.h"
#include "services/ReaderManager.h"

namespace game {

/// How a button answers. It is chosen when a touch begins on it and acts wherever that touch ends.
struct ButtonStyle {
  bool sound = true;  ///< "doudou.mp3" on release.
  float pop = 1;      ///< The scale at which the press effect ends; 0 for no effect.
  /// Runs when the touch begins on the button. Answering false refuses the press.
  std::function<bool()> onPress;
};
inline const ButtonStyle kQuietButton{.sound = false, .pop = 0};

/// Make a view with `create<SomeView>()`, which builds it through `onRun` before it has a parent.
class BaseView : public Layer {
 public:
  /// These two serve the buttons. A view that takes other touches too overrides them, and `wouldClaim` with them.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override;
  /// True switches the view's touches off, false on again.
  void clearEvent(bool clear) { setTouchEnabled(!clear); }

  /// A node of the view's layout, by path: ui("guo/shui"), ui<Label>("num").
  template <class T = Node>
  T& ui(std::string_view path) const {
    return layout().at<T>(path);
  }
  Node& layout() const;

  Node* getClickNode() const { return clickNode_; }
  void setClickNode(Node* node) { clickNode_ = node; }
  Node* getUINode() const { return uiNode_; }
  void setUINode(Node* node) { uiNode_ = node; }
  Node* getUIBgNode() const { return uiBgNode_; }
  void setUIBgNode(Node* node) { uiBgNode_ = node; }

  // Hit tests of a point in the window. A node that is null, hidden, below a hidden one or at opacity 0 is never hit.
  static bool getIsClickNode(const Node* node, Vec2 point);
  /// Whether a square around the point, `size` reference units wide, touches the node.
  static bool getIsClickNodeRect(const Node* node, Vec2 point, float size);
  /// Whether the point is less than `size` / 2 from the node's position.
  static bool getIsClickNodeCircle(const Node* node, Vec2 point, float size);
  static Node* firstHit(const std::vector<Node*>& nodes, Vec2 point);
  /// An item's shadow: the first sibling named "yingzi" with its tag, or null.
  static Node* getYingZi(const Node& node);

  /// Opens a popup on this view with a pop-in.
  void addSUINode(BaseView* popup, int z = 0);
  /// Closes a popup with a pop-out, then runs `done` and removes it. A popup that is closing already is left alone.
  static void removeSUINode(BaseView* popup, std::function<void()> done = nullptr);
  /// The same with a slide from left to right.
  void addSUINodeMove(BaseView* popup, int z = 0);
  static void removeSUINodeMove(BaseView* popup, std::function<void()> done = nullptr);
  void close(std::function<void()> done = nullptr) { removeSUINode(this, std::move(done)); }
  bool isClosing() const { return closing_; }

  void addGrayLayer();
  void removeGrayLayer() { removeChild("grayLayer"); }

 protected:
  virtual void onRun() {}
  void onEnter() override { listenForTouches(); }
  virtual void onClosing() { clearEvent(true); }

  /// Loads a layout, makes it the view's `UINode` and adds it.
  Node& loadUI(const std::string& file, ALIGNTYPE align = ALIGN_CENTER, SCALETYPE scale = SCALE_FIT,
               Size reference = kReferenceSize);
  /// The same for the `UIBgNode`, which covers the window.
  Node& loadBackground(const std::string& file);
  /// How a popup starts: the grey backdrop, the layout centred on it, and every touch claimed.
  Node& loadPopup(const std::string& file, Size reference = kReferenceSize);
  void setModal(bool modal) { modal_ = modal; }
  /// Wraps a callback that is handed to another view, so that it does nothing once this one has left.
  std::function<void()> whileAlive(std::function<void()> callback) {
    return [self = Weak<Node>(this), callback = std::move(callback)] {
      if (self && self->isInScene()) callback();
    };
  }

  /// Buttons are tested in the order in which they were added.
  void addButton(Node& node, std::function<void()> action, ButtonStyle style = {});
  void addButton(std::string_view path, std::function<void()> action, ButtonStyle style = {}) {
    addButton(ui(path), std::move(action), std::move(style));
  }
  /// Makes the button at the point the click node, and tells whether one took the press.
  bool pressButton(Vec2 point);
  /// Lets the button that is the click node act.
  void releaseButton();

 private:
  struct Button {
    Weak<Node> node;
    std::function<void()> action;
    ButtonStyle style;
  };

  void init() final { onRun(); }
  const Button* buttonAt(Vec2 point) const;
  void leave(Action motion, std::function<void()> done);

  Weak<Node> clickNode_;
  Weak<Node> uiNode_;
  Weak<Node> uiBgNode_;
  std::vector<Button> buttons_;
  bool modal_ = false;
  bool closing_ = false;
};

}  // namespace game

// The layers of the one scene, which last for the whole run.
#pragma once

#include "framework/BaseView.h"

namespace game {

/// The name under which the scene holds the HUD.
constexpr const char* kHudName = "zhuui_view";

/// Holds the current scene's view, and answers the Back key.
class MainLayer : public Layer, public Singleton<MainLayer> {
 public:
  void addUINode(Node* view);
  Node* getUINode() const { return view_; }
  void setUINode(Node* view) { view_ = view; }
  void onKeyReleased(Key key) override;

 private:
  Weak<Node> view_;
};

/// Holds the popups.
class UiLayer : public BaseView, public Singleton<UiLayer> {};

/// Holds the tutorial's ring.
class XinShouLayer : public Layer, public Singleton<XinShouLayer> {};

/// Holds effects, the dragged item, the guide hands and the loading screen.
/// While something is dragged it takes every new touch, so that one drag runs at a time.
class EffectLayer : public Layer, public Singleton<EffectLayer> {
 public:
  static constexpr int kDraggedZ = 100;
  static constexpr int kHandZ = 101;
  static constexpr int kCoverZ = 200;
  static constexpr const char* kDraggedName = "drop_view";

  EffectLayer();
  bool onTouchBegan(const Touch& touch) override { return wouldClaim(touch); }
  bool wouldClaim(const Touch& /*touch*/) const override { return child(kDraggedName) != nullptr; }
};

/// Makes a popup and opens it on `UiLayer`.
template <class Popup>
Popup* openPopup() {
  auto* popup = create<Popup>();
  UiLayer::getInstance()->addSUINode(popup);
  return popup;
}

}  // namespace game

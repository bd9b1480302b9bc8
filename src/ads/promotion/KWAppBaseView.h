// The bases of the views that show promoted apps on tiles.
#pragma once

#include "ads/promotion/PromotionView.h"

namespace game {

/// A container's children are its tiles. Each has a label "name" and a sprite "icon", and is tagged with its app's id.
class KWAppBaseView : public PromotionView {
 public:
  using PromotionView::PromotionView;

  /// Fills the tiles from the app at index `start` on or, with `random`, with any apps if there are more than fit.
  /// While there is no list the tiles are hidden, and it tries again every second.
  void addApp(Node& container, bool random, int start);
  /// Shows the app's icon, or a spinner until it is there.
  static void addAppPng(Node& tile, int id);

  /// The view's buttons come first, then the tiles that it has filled.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override;

 protected:
  Node* tileAt(Vec2 point) const;
  static void openApp(const Node& tile);

 private:
  std::vector<Node*> containers_;
};

/// The same for a widget inside a screen, which takes touches in its place in the scene.
class KWAppBaseNoSUIView : public KWAppBaseView {
 protected:
  void onEnter() override { listenForTouches(); }
};

}  // namespace game

// Picture buttons, and the layer that hands them their taps.
#pragma once

#include "engine/input/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem : public Sprite {
 public:
  MenuItem(const std::string& file, std::function<void(Node* sender)> onTap) : Sprite(file), onTap_(std::move(onTap)) {}

  void activate() { onTap_(this); }

 private:
  std::function<void(Node*)> onTap_;
};

/// An item acts when a touch that began on it also ends on it. Hidden items take no touch.
class Menu : public Layer {
 public:
  Menu() { listenForTouches(); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& /*touch*/) override {}
  bool wouldClaim(const Touch& touch) const override { return itemAt(touch.location) != nullptr; }

 private:
  MenuItem* itemAt(Vec2 point) const;

  Weak<MenuItem> pressed_;
};

}  // namespace engine

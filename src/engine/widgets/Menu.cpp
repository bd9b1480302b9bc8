/*
 * Remembers the item on which a touch began and activates it if the touch ends there too.
 */
#include "engine/widgets/Menu.h"

namespace engine {

bool Menu::onTouchBegan(const Touch& touch) {
  pressed_ = itemAt(touch.location);
  return pressed_ != nullptr;
}

void Menu::onTouchEnded(const Touch& touch) {
  if (pressed_ && pressed_ == itemAt(touch.location)) pressed_->activate();
}

MenuItem* Menu::itemAt(Vec2 point) const {
  MenuItem* topmost = nullptr;
  for (Node* node : children()) {
    auto* item = dynamic_cast<MenuItem*>(node);
    // Later children replace earlier matches, so the last one wins.
    if (item && item->isShown() && item->windowBox().contains(point)) topmost = item;
  }
  return topmost;
}

}  // namespace engine

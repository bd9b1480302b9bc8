#include "app/RootLayers.h"

#include "framework/SUIView.h"

namespace game {

void MainLayer::addUINode(Node* view) {
  if (view) setUINode(addChild(view));
}

void MainLayer::onKeyReleased(Key /*key*/) {}

EffectLayer::EffectLayer() {
  listenForTouches(kDragGuardPriority);
}

}  // namespace game

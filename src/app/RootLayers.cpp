/*
 * Fills the main layer with a scene's view and keeps repeated Back presses from stacking exit
 * dialogs, which it finds by name.
 */
#include "app/RootLayers.h"

#include "ads/promotion/KWAppTuiChuView.h"
#include "framework/SUIView.h"

namespace game {

void MainLayer::addUINode(Node* view) {
  // A scene without a view passes null.
  if (view) setUINode(addChild(view));
}

void MainLayer::onKeyReleased(Key key) {
  constexpr const char* kExitDialogName = "tuichu";
  if (key != Key::Back || director().scene()->child(kExitDialogName)) return;
  openOverScene<KWAppTuiChuView>()->setName(kExitDialogName);
}

EffectLayer::EffectLayer() {
  listenForTouches(kDragGuardPriority);
}

}  // namespace game

/*
 * Fills the level-up popup and then starts the shared celebration.
 */
#include "management/progress/ShengJiView.h"

#include "engine/widgets/Label.h"

namespace game {

void ShengJiView::onRun() {
  loadPopup("vx_csb/ui_shengji.csb");
  addInfo();
  celebrate();
}

void ShengJiView::addInfo() {
  const int level = DengJiManager::getInstance()->getDengJi();
  // The manager has already raised the level, so the old one is one less.
  ui<Label>("dengji1").setNumber(level - 1);
  ui<Label>("dengji2").setNumber(level);
  showOnlyTag(ui("dengji"), level);
}

}  // namespace game

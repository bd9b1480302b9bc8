/*
 * Shows a popup that either of two buttons closes, with a sentence built around the given level.
 */
#include "management/progress/DengJiBuZuView.h"

#include "engine/widgets/Label.h"
#include "services/LanguageManager.h"

namespace game {

void DengJiBuZuView::onRun() {
  loadPopup("vx_csb/ui_dengjibuzu.csb");
  useEnglishArt(ui<Sprite>("queding"), "ying/shi.png");
  for (const char* button : {"close", "queding"}) addButton(button, [this] { close(); });
}

// The layout from onRun must be loaded first, as the label belongs to it.
void DengJiBuZuView::addDengJi(int level) {
  const std::string number = std::to_string(level);
  ui<Label>("dengji").setText(isChinese() ? "厨师 " + number + " 级开启" : "Cook's rank " + number + " open");
}

}  // namespace game

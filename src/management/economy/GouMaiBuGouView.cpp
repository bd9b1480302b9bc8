/*
 * Shows one message, in English unless the language is Chinese, and closes on its only button.
 */
#include "management/economy/GouMaiBuGouView.h"

#include "engine/widgets/Label.h"
#include "services/LanguageManager.h"

namespace game {

void GouMaiBuGouView::onRun() {
  loadPopup("vx_csb/ui_goumaibugou.csb");
  if (!isChinese()) ui<Label>("info").setText("No sufficient money");
  useEnglishArt(ui<Sprite>("queding"), "ying/shi.png");
  addButton("queding", [this] { close(); });
}

}  // namespace game

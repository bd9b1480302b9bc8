/*
 * The bubble puts the picker on UiLayer, and a tap in the picker stores the language and loads the
 * title screen anew, so that its views are built in that language.
 */
#include "app/LanguageViews.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "services/LanguageManager.h"

namespace game {
namespace {

constexpr Size kDrawnFor{1024, 680};

void choose(LANGUAGE_TYPE language) {
  LanguageManager::getInstance()->setCurrentLanguage(language);
  changeScene(SCENE_HOME);
  // Raising the flag after changeScene is early enough: ScreenManager reads it only 0.6 s later,
  // in clearOldScene, and lowers it there.
  LanguageManager::getInstance()->setIsXiuGai(true);
}

}  // namespace

void LanguagePaoPaoView::onRun() {
  loadUI("language/language_paopao.csb", ALIGN_RIGHT_BOTTOM, SCALE_FIT, kDrawnFor);
  addAction(ui("paopao"));
}

void LanguagePaoPaoView::onTap() {
  UiLayer::getInstance()->addChild(create<LanguageView>());
}

void LanguageView::onRun() {
  loadPopup("language/language.csb", kDrawnFor);
  addButton(
      "close", [this] { removeFromParent(); }, kQuietButton);
  // Each entry's tag in the layout must be the number of its LANGUAGE_TYPE.
  for (Node* entry : layout().children("language")) {
    addButton(*entry, [entry] { choose(static_cast<LANGUAGE_TYPE>(entry->tag())); }, {.pop = 0});
  }
}

}  // namespace game

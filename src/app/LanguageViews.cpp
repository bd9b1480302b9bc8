#include "app/LanguageViews.h"

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "services/LanguageManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr Size kDrawnFor{1024, 680};

void choose(LANGUAGE_TYPE language) {
  LanguageManager::getInstance()->setCurrentLanguage(language);
  changeScene(SCENE_HOME);
  LanguageManager::getInstance()->setIsXiuGai(true);
}

}  // namespace

void LanguagePaoPaoView::onRun() {
  loadUI("language/language_paopao.csb", ALIGN_RIGHT_BOTTOM, SCALE_FIT, kDrawnFor);
  addAction();
}

void LanguagePaoPaoView::addAction() {
  for (Node* icon : ui("paopao").children()) {
    icon->setVisible(icon->tag() == LanguageManager::getInstance()->getCurrentLanguage());
  }
}

bool LanguagePaoPaoView::onTouchBegan(const Touch& touch) {
  setClickNode(iconAt(touch.location));
  return getClickNode() != nullptr;
}

void LanguagePaoPaoView::onTouchEnded(const Touch& touch) {
  if (!getIsClickNode(getClickNode(), touch.location)) return;
  sounds().playClickToolDouDou();
  UiLayer::getInstance()->addChild(create<LanguageView>());
}

void LanguageView::onRun() {
  loadPopup("language/language.csb", kDrawnFor);
  addButton(
      "close", [this] { removeFromParent(); }, kQuietButton);
  for (Node* entry : layout().children("language")) {
    addButton(*entry, [entry] { choose(static_cast<LANGUAGE_TYPE>(entry->tag())); }, {.pop = 0});
  }
}

}  // namespace game

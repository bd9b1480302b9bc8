/*
 * Picks the face for the current language and lets only that face take touches; addAction must run
 * first, because until then there is no face to hit.
 */
#include "framework/LanguageButton.h"

#include "services/LanguageManager.h"
#include "services/SoundManager.h"

namespace game {

void LanguageButton::addAction(Node& faces) {
  face_ = faces.childByTag(LanguageManager::getInstance()->getCurrentLanguage());
  for (Node* face : faces.children()) face->setVisible(face == face_);
}

bool LanguageButton::onTouchBegan(const Touch& touch) {
  // A miss also clears the previous click node.
  setClickNode(wouldClaim(touch) ? face_ : nullptr);
  return getClickNode() != nullptr;
}

void LanguageButton::onTouchEnded(const Touch& touch) {
  if (!getIsClickNode(getClickNode(), touch.location)) return;
  sounds().playClickToolDouDou();
  onTap();
}

}  // namespace game

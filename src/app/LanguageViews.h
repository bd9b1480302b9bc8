// Choosing the language on the title screen.
#pragma once

#include "framework/SUIView.h"

namespace game {

/// The bubble that shows the current language and opens the picker.
class LanguagePaoPaoView : public BaseView {
 public:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool wouldClaim(const Touch& touch) const override { return iconAt(touch.location) != nullptr; }

 private:
  void onRun() override;
  void addAction();
  Node* iconAt(Vec2 point) const { return firstHit(ui("paopao").children(), point); }
};

/// The picker of the thirteen languages.
class LanguageView : public SUIView {
  void onRun() override;
};

}  // namespace game

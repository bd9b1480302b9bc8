// Choosing the language on the title screen.
#pragma once

#include "framework/LanguageButton.h"
#include "framework/SUIView.h"

namespace game {

/// The bubble that shows the current language and opens the picker.
class LanguagePaoPaoView : public LanguageButton {
  void onRun() override;
  void onTap() override;
};

/// The picker of the thirteen languages.
class LanguageView : public SUIView {
  void onRun() override;
};

}  // namespace game

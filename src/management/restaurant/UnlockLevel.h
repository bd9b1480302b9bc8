// How the menu book and the warehouse show what the player's level has not opened yet.
#pragma once

#include "engine/widgets/Label.h"
#include "management/progress/DengJiManager.h"
#include "services/LanguageManager.h"

namespace game {

/// The layout shows the level in the gap between the words.
inline void writeUnlockWords(Label& words) {
  words.setText(isChinese() ? "Lv     解锁" : "Lv     Open");
}

}  // namespace game

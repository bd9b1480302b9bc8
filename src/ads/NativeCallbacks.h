// What the host app can report to the game. It must do so on the game's thread.
#pragma once

#include <string_view>

namespace game {

/// Runs the callback of that name, such as "onRewardVideoCloseComplete". False when there is none.
bool runNativeCallback(std::string_view name);

}  // namespace game

// Lays baked pictures and layouts out side by side in one PNG, for looking at.
#pragma once

#include "bake/Element.h"

namespace bake {

struct SheetOptions {
  std::vector<std::string> hide;  ///< Node paths such as "guo/shui".
  std::string over;               ///< A layout to draw behind each layout.
  int moments = 6;                ///< How many moments of a clip or an animation are shown.
};

/// `files` are baked pictures and layouts below `folder`.
void writeContactSheet(const fs::path& folder, const std::vector<std::string>& files, const SheetOptions& options,
                       const fs::path& png);

}  // namespace bake

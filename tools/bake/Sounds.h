// Synthesises sounds from one-line recipes, with sox.
#pragma once

#include "bake/Output.h"

namespace bake {

/// `source` holds "file.mp3 = layer + layer + ...", one sound to a line; indented lines continue the one above.
void planSounds(const fs::path& source, Output& output);

}  // namespace bake

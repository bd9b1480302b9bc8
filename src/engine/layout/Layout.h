// Builds nodes from a layout file and plays its timeline on them.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The nodes stand as at the start of the timeline. Null when the file is missing.
Node* loadLayout(const std::string& file);

/// An action for a node that was loaded from `file`: plays a named animation or, with "", the whole timeline.
Action timeline(const std::string& file, const std::string& animation, bool loop);

}  // namespace engine

// The two kinds of list-of-maps files: particle definitions and language tables.
#pragma once

#include "bake/Output.h"
#include "bake/Sources.h"

namespace bake {

void planEmitter(Element emitter, const Sources& sources, const std::string& topic, Output& output);

/// `source` holds one "key = text" a line.
void planLanguage(const fs::path& source, Output& output);

}  // namespace bake

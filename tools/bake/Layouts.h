// Compiles a <layout> into the flat form that the engine loads.
#pragma once

#include "bake/Output.h"
#include "bake/Sources.h"

namespace bake {

/// First pass: plans the pictures that the layout's sprites draw themselves.
Element prepareLayout(Element layout, const Sources& sources, const std::string& topic, Output& output);

/// Second pass, once the pictures' sizes are known: plans the layout's file.
void planLayout(const Element& prepared, Output& output);

}  // namespace bake

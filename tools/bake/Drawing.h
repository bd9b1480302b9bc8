// Turns a piece of source art into a plain SVG that holds just what it uses.
#pragma once

#include "bake/Sources.h"

namespace bake {

/// The content of an <svg> element: styles, the props reached from `shapes`, and the shapes.
std::string standaloneSvg(const Element& shapes, const Sources& sources, const std::string& topic);

/// Moves an element's drawing (prop=, zoom=, turn=, color= and the children that are not nodes) into a <g>.
Element takeShapes(Element& owner);

bool isNodeTag(const std::string& tag);

}  // namespace bake

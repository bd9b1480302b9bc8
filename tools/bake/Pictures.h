// Rasterises drawings into PNG files, at the game's scale and at double size.
#pragma once

#include "bake/Output.h"
#include "bake/Sources.h"
#include "engine/Geometry.h"

namespace bake {

/// Plans the file of a <picture>. Without box= or size= it is cut evenly about its origin.
void planPicture(Element picture, const Sources& sources, const std::string& topic, Output& output);

/// Takes the drawing out of a sprite or an emitter and plans a picture for it, cut close.
/// Returns the picture's name, or nothing when the element draws nothing itself.
std::string planOwnPicture(Element& owner, const Sources& sources, const std::string& topic, Output& output);

/// The part of the drawing that a baked picture shows (Y down). Known once the output has run.
engine::Rect pictureBox(const std::string& file, const Output& output);

}  // namespace bake

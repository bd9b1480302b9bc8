// Dotted lines. A line's children are its dots: at opacity 1 a dot waits, unseen but touchable, and at 255 it is lit.
#pragma once

#include "framework/Game.h"

namespace game::dots {

/// The name that one of several lines takes when it is finished.
constexpr const char* kFinished = "jinduend";

/// How lighting a dot looks and sounds.
struct Feel {
  float growSeconds = 0.1f;
  const char* scrapeSound = nullptr;  ///< Heard along the way, instead of a tap for each dot.
};

/// Fades the line in with its dots waiting; with `keepLit`, those that are lit stay so.
void show(Node& line, bool keepLit = false);
/// Lights the first waiting dot if the point is within its 50-unit square, and tells whether it did.
bool lightNext(Node& line, Vec2 point, Feel feel = {});
/// The same for a line whose dots may be taken in any order.
bool lightAny(Node& line, Vec2 point, Feel feel = {});
bool areAllLit(const Node& line);

}  // namespace game::dots

// Food that changes under a tool: numbered pictures of it, of which each fades into the next in 26 moves.
#pragma once

#include "framework/Game.h"

namespace game {

/// The pictures are the children of `bowl` named `name` with the numbers 1 to `last`.
struct CrossFade {
  const Node& bowl;
  std::string name;
  int last;

  Node& picture(int number) const { return bowl.at(name + std::to_string(number)); }
  /// The number of the picture that is fading out; `last` when none is left to.
  int current() const {
    int number = 1;
    while (number < last && picture(number).opacity() == 0) ++number;
    return number;
  }
  void advance() const {
    const int number = current();
    if (number == last) return;
    picture(number).setOpacity(picture(number).opacity() - 10);
    picture(number + 1).setOpacity(255 - picture(number).opacity());
  }
};

}  // namespace game

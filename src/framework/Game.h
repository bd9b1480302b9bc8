// What all of the game's code starts from: the engine's everyday types under their short names.
#pragma once

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

/// The size that the screens are drawn for.
constexpr Size kReferenceSize{1210, 680};

/// Gives a class `getInstance()`: made on first use and kept for the whole process.
template <class T>
class Singleton {
 public:
  static T* getInstance() {
    static T* const instance = [] {
      if constexpr (std::is_base_of_v<Node, T>) {
        static const Ref<T>* const owner = new Ref<T>(create<T>());
        return owner->get();
      } else {
        return new T;
      }
    }();
    return instance;
  }
};

/// A random whole number from 0 to `count` - 1. Every draw that matters to the game goes through it.
inline int randomBelow(int count) {
  return static_cast<int>(lrand48() % count);
}

/// Of the node's children, shows those with that tag and hides the rest.
inline void showOnlyTag(const Node& parent, int tag) {
  for (Node* child : parent.children()) child->setVisible(child->tag() == tag);
}

/// The wall clock, in seconds since 1970.
std::int64_t wallClock();

}  // namespace game

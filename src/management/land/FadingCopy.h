// The afterimage of something that is harvested, bought or sprayed away.
#pragma once

#include "framework/Game.h"

namespace game {

/// Moves by `rise` while fading out, both in `seconds`.
inline Action driftAway(float seconds, float rise) {
  return together({moveBy(seconds, {0, rise}), fadeTo(seconds, 0)});
}

/// Lays a copy of `picture` over it, as a child of `host`; the copy drifts away and removes itself after `linger` more.
inline Sprite& addFadingCopy(Node& host, const Sprite& picture, float seconds, float rise, float linger = 0) {
  Sprite& copy = *host.addChild(create<Sprite>(picture.texture()));
  copy.setAnchor(picture.anchor());
  copy.setScale(picture.scale());
  copy.setRotation(picture.rotation());
  copy.setPosition(host.fromWindow(picture.windowPosition()));
  copy.run(sequence({driftAway(seconds, rise), delay(linger), removeSelf()}));
  return copy;
}

}  // namespace game

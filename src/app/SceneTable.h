// Which view each scene has.
#pragma once

#include "app/ScreenManager.h"

namespace game {

/// Asks for the ad that goes before the scene and builds its view. Null for a scene without one.
Node* createSceneView(CURRENTSCENE scene);

}  // namespace game

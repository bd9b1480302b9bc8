// Shows a jointed figure as a view, scaled and placed like a layout.
#pragma once

#include "framework/BaseView.h"

namespace game {

class DragonBonesView : public BaseView {
 public:
  /// Adds the figure "<name>_armature", playing "<name>_animation". The view stays empty if there is no such figure.
  void addDragonBonesAnimate(const std::string& name, int playTimes);
};

class DragonBonesManager : public Singleton<DragonBonesManager> {
 public:
  DragonBonesManager() { addInitFire(); }

  /// Loads the one figure there is: the insect, "chongzi".
  void addInitFire();
  /// Only the three alignments on the window's vertical middle line move the view. `playTimes` 0 is for ever.
  DragonBonesView* getActionNodeFromDragonBones(const std::string& name, ALIGNTYPE align, SCALETYPE scale,
                                                int playTimes);
};

}  // namespace game

// Bites holes into a food's picture where the finger touches.
#pragma once

#include "engine/input/Layer.h"
#include "kitchen/drawing/Pixels.h"

namespace game {

using EatIcon = DrawImageIcon;

class EatManager : public Singleton<EatManager> {
 public:
  /// The sprite shows the picture `name`. The bite is a disc, a square, or a rectangle twice as wide or as high.
  void onEat(Sprite& sprite, const std::string& name, const Touch& touch, int radius);
  /// Undoes all bites.
  void clearEatImage() { eatImageIcons_.reloadAll(); }

  Image* getEatImageIcon(const std::string& name) { return &eatImageIcons_.get(name); }
  /// Clears one pixel of the picture that was bitten last.
  void onChangeRGB(int x, int y);

 private:
  PictureCache eatImageIcons_;
  Image* eatImage_ = nullptr;
};

}  // namespace game

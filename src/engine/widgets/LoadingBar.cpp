/*
 * Crops target and source by the same share, so 25 percent shows the left quarter without
 * squeezing it.
 */
#include "engine/widgets/LoadingBar.h"

#include "engine/scene/Canvas.h"

namespace engine {

void LoadingBar::draw(Canvas& canvas, const Transform& toPixels, Color color) {
  const float part = percent_ / 100;
  if (texture())
    canvas.picture(*texture(), toPixels, {0, 0, size().width * part, size().height}, color, {0, 0, part, 1});
}

}  // namespace engine

/*
 * Builds a figure from a layout, lets it rise by 100 while it fades, and then removes it.
 */
#include "management/economy/Amounts.h"

#include "app/RootLayers.h"
#include "engine/widgets/Label.h"

namespace game {

Node& floatAmount(int amount, Vec2 from, const FloatStyle& style) {
  constexpr Vec2 kRise{0, 100};
  Node& figure = *EffectLayer::getInstance()->addChild(ReaderManager::getNodeFromStudio(style.layout));
  figure.setPosition(from);
  figure.at<Label>("num").setNumber(amount);
  figure.run(together({moveBy(style.seconds, kRise), fadeTo(style.seconds, style.endOpacity)}));
  // With `kGrowthFloat` the fade ends at 1.5 s and the figure goes at 1.7 s; the returned
  // reference is no good after that.
  figure.run(sequence({delay(style.lifeSeconds), removeSelf()}));
  return figure;
}

}  // namespace game

/*
 * Builds a figure by name inside a new view, then scales and places that view in the window. The
 * skeleton data is loaded once, when the singleton is constructed, and later builds draw on it.
 */
#include "services/DragonBonesManager.h"

#include "engine/skeleton/Skeleton.h"

namespace game {

void DragonBonesView::addDragonBonesAnimate(const std::string& name, int playTimes) {
  Skeleton* figure = skeletons().build(name + "_armature");
  if (figure) addChild(figure)->play(name + "_animation", playTimes);
}

void DragonBonesManager::addInitFire() {
  skeletons().loadSkeletons("xvq_4/chongzi/chongzi_ske.json");
  skeletons().loadAtlas("xvq_4/chongzi/chongzi_tex.json");
}

DragonBonesView* DragonBonesManager::getActionNodeFromDragonBones(const std::string& name, ALIGNTYPE align,
                                                                  SCALETYPE scale, int playTimes) {
  auto* view = create<DragonBonesView>();
  view->addDragonBonesAnimate(name, playTimes);
  // Scaling has to come before placing, because halfBand reads the resulting scale.
  ReaderManager::scaleToWindow(*view, scale);
  const Size window = director().windowSize();
  // Half the height the view takes up once scaled: at a scale of 0.5 this is a quarter of the
  // reference height.
  const float halfBand = kReferenceSize.height / 2 * view->scale().y;
  if (align == ALIGN_BOTTOM_CENTER) view->setPosition({window.width / 2, halfBand});
  if (align == ALIGN_TOP_CENTER) view->setPosition({window.width / 2, window.height - halfBand});
  if (align == ALIGN_CENTER) view->setPosition(window.centre());
  return view;
}

}  // namespace game

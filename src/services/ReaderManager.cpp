/*
 * Turns a layout file into a node ready to show: the node is loaded, scaled against its reference
 * size and then aligned, and the action variants also start a timeline on it. Scaling must come
 * before aligning, because the alignment reads the node's scale to work out how much of the window
 * is left over. A layout that does not load skips both steps.
 */
#include "services/ReaderManager.h"

#include "app/ScreenManager.h"
#include "engine/layout/Layout.h"

namespace game {
namespace {

void align(Node& node, ALIGNTYPE alignment, Size reference) {
  const Size window = director().windowSize();
  // The room left beside and above the scaled layout. In a 1000 by 800 window, a 500 by 400
  // reference at scale 1.5 covers 750 by 600 and leaves 250 by 200.
  const Vec2 spare = window.at({1, 1}) - reference.at(node.scale());
  // Pins the node's point at this fraction to the window's point at the same fraction, so `spare`
  // is not needed.
  const auto byAnchor = [&](Vec2 fraction) {
    node.setAnchor(fraction);
    node.setPosition(window.at(fraction));
  };
  switch (alignment) {
    case ALIGN_CENTER:
      return byAnchor({0.5f, 0.5f});
    case ALIGN_RIGHT_BOTTOM:
      return byAnchor({1, 0});
    case ALIGN_BOTTOM_CENTER:
      return byAnchor({0.5f, 0});
    case ALIGN_LEFT_TOP:
      return node.setPosition({0, spare.y});
    case ALIGN_LEFT_CENTER:
      return node.setPosition({0, spare.y / 2});
    case ALIGN_TOP_CENTER:
      return node.setPosition({spare.x / 2, spare.y});
    case ALIGN_RIGHT_TOP:
      return node.setPosition(spare);
    case ALIGN_RIGHT_CENTER:
      return node.setPosition({spare.x, spare.y / 2});
    // ALIGN_NONE and ALIGN_LEFT_BOTTOM both end here.
    default:
      return node.setPosition({0, 0});
  }
}

}  // namespace

void ReaderManager::scaleToWindow(Node& node, SCALETYPE scale, Size reference) {
  const Vec2 stretch{ScreenManager::getScreenFullScaleX(reference.width),
                     ScreenManager::getScreenFullScaleY(reference.height)};
  switch (scale) {
    case SCALE_COVER:
      return node.setScale(ScreenManager::getScreenBigScale(reference));
    case SCALE_FIT:
      return node.setScale(ScreenManager::getScreenSmallScale(reference));
    case SCALE_STRETCH:
      return node.setScale(stretch);
    // Passes the width's factor alone, whereas SCALE_STRETCH passes one for each axis.
    case SCALE_STRETCH_X:
      return node.setScale(stretch.x);
    case SCALE_STRETCH_Y:
      return node.setScale(stretch.y);
    // SCALE_NONE keeps the scale that the layout was loaded with.
    default:
      return;
  }
}

Node* ReaderManager::getNodeFromStudio(const std::string& file, ALIGNTYPE alignment, SCALETYPE scale, Size reference) {
  Node* node = loadLayout(file);
  if (!node) return create<Node>();
  scaleToWindow(*node, scale, reference);
  align(*node, alignment, reference);
  return node;
}

Node* ReaderManager::getActionNodeFromStudio(const std::string& file, ALIGNTYPE alignment, SCALETYPE scale, bool loop,
                                             Size reference) {
  return getActionNodeFromStudio(file, "", alignment, scale, loop, reference);
}

Node* ReaderManager::getActionNodeFromStudio(const std::string& file, const std::string& animation, ALIGNTYPE alignment,
                                             SCALETYPE scale, bool loop, Size reference) {
  Node* node = getNodeFromStudio(file, alignment, scale, reference);
  node->run(timeline(file, animation, loop), kTimelineTag);
  return node;
}

Action ReaderManager::getActionFromStudio(const std::string& file, bool loop) {
  return timeline(file, "", loop);
}

}  // namespace game

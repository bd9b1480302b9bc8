// Loads a layout, scales it from the size it was drawn for to the window, and places it.
#pragma once

#include "framework/Game.h"

namespace game {

enum ALIGNTYPE : std::uint8_t {
  ALIGN_NONE = 1,
  ALIGN_CENTER,
  ALIGN_LEFT_BOTTOM,
  ALIGN_LEFT_TOP,
  ALIGN_LEFT_CENTER,
  ALIGN_TOP_CENTER,
  ALIGN_RIGHT_BOTTOM,
  ALIGN_RIGHT_TOP,
  ALIGN_RIGHT_CENTER,
  ALIGN_BOTTOM_CENTER,
};

enum SCALETYPE : std::uint8_t {
  SCALE_NONE = 1,
  SCALE_COVER,
  SCALE_FIT,
  SCALE_STRETCH,
  SCALE_STRETCH_X,
  SCALE_STRETCH_Y
};

/// A layout whose file is missing is logged and comes back as an empty node.
class ReaderManager {
 public:
  static constexpr int kTimelineTag = 1101;

  static Node* getNodeFromStudio(const std::string& file, ALIGNTYPE align = ALIGN_NONE, SCALETYPE scale = SCALE_NONE,
                                 Size reference = kReferenceSize);
  /// The same with the layout's timeline, or one named animation of it, running.
  static Node* getActionNodeFromStudio(const std::string& file, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                       Size reference = kReferenceSize);
  static Node* getActionNodeFromStudio(const std::string& file, const std::string& animation, ALIGNTYPE align,
                                       SCALETYPE scale, bool loop, Size reference = kReferenceSize);
  /// Only the timeline, to be run with `kTimelineTag` on a node that was loaded from the file.
  static Action getActionFromStudio(const std::string& file, bool loop);

  static void scaleToWindow(Node& node, SCALETYPE scale, Size reference = kReferenceSize);
};

}  // namespace game

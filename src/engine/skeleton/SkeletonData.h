// A jointed figure as its JSON describes it: bones, the slots that show pictures on them, and keyframed animations.
#pragma once

#include <map>

#include "engine/layout/LayoutData.h"

namespace engine {

struct SkeletonData {
  /// A bone, or a slot. Either hangs on a bone that is listed earlier, or on the figure itself.
  struct Joint {
    std::string name;
    std::string parent;
    Vec2 at;
    Vec2 scale{1, 1};
    float rotation = 0;
    int z = 0;
    std::string picture;  ///< A name in an atlas; empty for a bone.
  };

  struct Motion {
    std::string joint;
    Track track;  ///< Positions and rotations are added to the joint's own; scales multiply it.
  };

  /// From `time` on, the slot shows that picture.
  struct Swap {
    std::string slot;
    float time = 0;
    std::string picture;
  };

  struct Animation {
    float seconds = 0;
    int playTimes = 0;
    std::vector<Motion> motions;
    std::vector<Swap> swaps;
  };

  std::vector<Joint> joints;
  std::map<std::string, Animation> animations;
};

/// The files of pictures, by name.
using Atlas = std::map<std::string, std::string>;

/// Both are empty when the text is not what they read.
std::map<std::string, SkeletonData> parseSkeletons(const std::string& json);
Atlas parseAtlas(const std::string& json);

}  // namespace engine

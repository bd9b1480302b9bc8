// A jointed figure that plays its animations, and the library that builds such figures by name.
#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Each bone is a node and each slot a sprite, under the names they have in the data.
class Skeleton : public Node {
 public:
  Skeleton(SkeletonData data, Atlas atlas) : data_(std::move(data)), atlas_(std::move(atlas)) {}

  /// Replaces what is playing. It plays `playTimes` times and holds its last pose; 0 is for ever, and a negative number
  /// is as often as the animation itself says.
  void play(const std::string& animation, int playTimes);

 private:
  void init() override;
  void rest();
  void pose(const SkeletonData::Animation& animation, float time);
  void showPicture(Node& slot, const std::string& picture) const;

  struct Part {
    Node* node;
    const SkeletonData::Joint* joint;
  };

  const SkeletonData data_;
  const Atlas atlas_;
  std::map<std::string, Part> parts_;
};

/// A file, figure, picture or animation that is not there is reported like any missing resource.
class SkeletonLibrary {
 public:
  void loadSkeletons(const std::string& file);
  void loadAtlas(const std::string& file);
  /// Null when no loaded file has that figure.
  Skeleton* build(const std::string& name) const;

 private:
  std::map<std::string, SkeletonData> skeletons_;
  Atlas atlas_;
};

SkeletonLibrary& skeletons();

}  // namespace engine

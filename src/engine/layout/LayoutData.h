// A baked layout file in memory: a tree of node descriptions whose properties are keyframe tracks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ease.h"
#include "engine/TextStyle.h"

namespace engine {

enum class Property : std::uint8_t { Position, Scale, Rotation, Opacity, Visible, Tint };
/// The attribute that holds each property, in the order of `Property`.
constexpr std::array<const char*, 6> kPropertyNames{"at", "scale", "rotate", "opacity", "visible", "tint"};

/// One property over time. A property that never changes has a single key.
struct Track {
  using Value = std::array<float, 3>;
  struct Key {
    float time = 0;
    Value value{};
    Ease ease = Ease::Linear;  ///< On the way to this key.
  };

  Property property = Property::Position;
  std::vector<Key> keys;

  Value at(float time) const;
};

struct NodeData {
  enum class Kind : std::uint8_t { Group, Sprite, Label, Bar, Particles };

  Kind kind = Kind::Group;
  std::string name;
  int tag = 0;
  int z = 0;
  Size size;
  Vec2 anchor;
  bool clips = false;
  std::string file;  ///< The picture, or the particle definition.
  std::string text;
  TextStyle style;
  float percent = 100;
  /// Above 0, the tracks repeat with this period by themselves and ignore the timeline.
  float loop = 0;
  float phase = 0;
  std::vector<Track> tracks;
  std::vector<NodeData> children;
};

struct LayoutData {
  struct Animation {
    std::string name;
    float from = 0;
    float to = 0;
  };

  std::string file;
  NodeData root;
  float seconds = 0;
  std::vector<Animation> animations;

  static std::optional<LayoutData> parse(std::string_view xml);
};

}  // namespace engine

/*
 * Turns JSON text into figures, animations and picture names. Lookups go through small helpers
 * that answer an empty value when a key, an index or a type is not as expected, so they can be
 * nested without checks in between. Broken input therefore comes out as defaults or empty maps.
 * The results hold their own strings and numbers, and do not depend on the JSON document after
 * parsing.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

namespace engine {
namespace {

using Json = rapidjson::Value;

// Whatever is absent or of another type reads as empty.

const Json& field(const Json& object, const char* name) {
  static const Json absent;
  // rapidjson requires the key to exist when it is read with `[]`, so it is tested first. The
  // reference points into the document or to the static null, and must not outlive the document.
  return object.IsObject() && object.HasMember(name) ? object[name] : absent;
}

const Json& element(const Json& array, rapidjson::SizeType index) {
  static const Json absent;
  return array.IsArray() && index < array.Size() ? array[index] : absent;
}

Json::ConstArray elements(const Json& array) {
  // Static, because the returned range points into it. It needs the array type since `GetArray`
  // may only be called on an array.
  static const Json empty(rapidjson::kArrayType);
  return (array.IsArray() ? array : empty).GetArray();
}

Json::ConstObject members(const Json& object) {
  static const Json empty(rapidjson::kObjectType);
  return (object.IsObject() ? object : empty).GetObject();
}

std::string text(const Json& value) {
  return value.IsString() ? value.GetString() : "";
}

float number(const Json& value, float fallback = 0) {
  // Whole numbers count too, so 2 and 2.0 read the same.
  return value.IsNumber() ? value.GetFloat() : fallback;
}

Vec2 pair(const Json& value, float fallback) {
  // Each half falls back by itself: [2] with a fallback of 1 gives (2, 1).
  return {number(element(value, 0), fallback), number(element(value, 1), fallback)};
}

SkeletonData::Joint parseJoint(const Json& name, const Json& joint) {
  return {.name = text(name),
          .parent = text(field(joint, "on")),
          .at = pair(field(joint, "at"), 0),
          .scale = pair(field(joint, "scale"), 1),
          .rotation = number(field(joint, "turn")),
          .z = static_cast<int>(number(field(joint, "z"))),
          .picture = text(field(joint, "picture"))};
}

// A key is a time followed by up to two values: [0.5, 90] becomes time 0.5 with the values 90 and
// 0, which is enough for a rotation.
Track parseTrack(Property property, const Json& keys) {
  Track track{property, {}};
  for (const Json& key : elements(keys)) {
    track.keys.push_back({number(element(key, 0)), {number(element(key, 1)), number(element(key, 2))}, Ease::Smooth});
  }
  return track;
}

SkeletonData::Animation parseAnimation(const Json& source) {
  constexpr std::pair<const char*, Property> kTracks[] = {
      {"move", Property::Position}, {"turn", Property::Rotation}, {"scale", Property::Scale}};
  SkeletonData::Animation animation{.seconds = number(field(source, "seconds")),
                                    .playTimes = static_cast<int>(number(field(source, "plays")))};
  for (const auto& [joint, tracks] : members(field(source, "keys"))) {
    for (const auto& [name, property] : kTracks) {
      Track track = parseTrack(property, field(tracks, name));
      // Tracks without keys are dropped, so `Skeleton::pose` leaves that property at rest.
      if (!track.keys.empty()) animation.motions.push_back({text(joint), std::move(track)});
    }
    // A picture key is a time and a picture name. File order is kept, and `Skeleton::pose` relies
    // on it.
    for (const Json& key : elements(field(tracks, "picture"))) {
      animation.swaps.push_back({text(joint), number(element(key, 0)), text(element(key, 1))});
    }
  }
  return animation;
}

}  // namespace

std::map<std::string, SkeletonData> parseSkeletons(const std::string& json) {
  rapidjson::Document document;
  // After a parse error the document stays null, so the loop below finds no members and the map is
  // returned empty.
  document.Parse(json.c_str());
  std::map<std::string, SkeletonData> skeletons;
  for (const auto& [name, source] : members(field(document, "skeletons"))) {
    SkeletonData& skeleton = skeletons[text(name)];
    // Bones go first because `Skeleton::init` looks up parents among the joints before them, and
    // slots hang on bones.
    for (const char* kind : {"bones", "slots"}) {
      for (const auto& joint : members(field(source, kind))) {
        skeleton.joints.push_back(parseJoint(joint.name, joint.value));
      }
    }
    for (const auto& animation : members(field(source, "animations"))) {
      skeleton.animations[text(animation.name)] = parseAnimation(animation.value);
    }
  }
  return skeletons;
}

Atlas parseAtlas(const std::string& json) {
  rapidjson::Document document;
  document.Parse(json.c_str());
  Atlas atlas;
  // Within one file the last of two equal names wins, unlike across files, where `loadInto` keeps
  // the first.
  for (const auto& [name, file] : members(field(document, "pictures"))) atlas[text(name)] = text(file);
  return atlas;
}

}  // namespace engine

/*
 * Parses layout XML into plain data and evaluates its animation tracks. LayoutData::parse() reads
 * the root node, from which parseNode() descends through the children and turns each property
 * attribute into a track. Track::at() later gives the value of a track at a time. It needs at
 * least one key, which parseNode() ensures by dropping empty tracks, and keys in order of time,
 * which nothing here sorts.
 */
#include "engine/layout/LayoutData.h"

#include <cstdlib>
#include <pugixml.hpp>

namespace engine {
namespace {

/// A track is written as five numbers a key: time, three values, ease.
Track parseTrack(Property property, const char* text) {
  Track track{property, {}};
  const auto next = [&text] {
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    // Text that is not a number yields 0 and ends the track. Without this the pointer would stay
    // where it is and the loop in parseTrack() would never end.
    text = end == text ? "" : end;
    return value;
  };
  while (*text != '\0') {
    Track::Key& key = track.keys.emplace_back();
    key.time = next();
    for (float& value : key.value) value = next();
    // "0 10 0 0 0 2 20 0 0 0" makes two keys: 10 at time 0 and 20 at time 2. A key cut short has
    // its remaining numbers set to 0.
    key.ease = static_cast<Ease>(next());
  }
  return track;
}

NodeData parseNode(pugi::xml_node xml) {
  const auto number = [xml](const char* name, float fallback = 0) { return xml.attribute(name).as_float(fallback); };
  NodeData node;
  // Enums are stored as their numbers, here and for the alignment, the ease and the properties, so
  // reordering an enum changes what existing layouts mean.
  node.kind = static_cast<NodeData::Kind>(xml.attribute("kind").as_int());
  node.name = xml.attribute("name").value();
  node.tag = xml.attribute("tag").as_int();
  node.z = xml.attribute("z").as_int();
  node.size = {number("width"), number("height")};
  node.anchor = {number("anchorX"), number("anchorY")};
  node.clips = xml.attribute("clips").as_bool();
  node.file = xml.attribute("file").value();
  node.text = xml.attribute("text").value();
  node.style = {number("font"), Color::rgb(xml.attribute("color").as_uint()), number("outline"),
                static_cast<TextAlign>(xml.attribute("align").as_int()), node.size};
  node.percent = number("percent", 100);
  node.loop = number("loop");
  node.phase = number("phase");
  for (std::size_t i = 0; i < kPropertyNames.size(); ++i) {
    // The index serves as the Property, so kPropertyNames must follow the order of that enum. An
    // absent attribute reads as "" and gives no keys.
    Track track = parseTrack(static_cast<Property>(i), xml.attribute(kPropertyNames[i]).value());
    if (!track.keys.empty()) node.tracks.push_back(std::move(track));
  }
  for (pugi::xml_node child : xml.children("node")) node.children.push_back(parseNode(child));
  return node;
}

}  // namespace

Track::Value Track::at(float time) const {
  // Finds the first key later than the time. Before the first key and after the last the nearest
  // value holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // The ease belongs to the key being approached. The divisor is above 0, since next lies after
  // the time and last does not. Keys of 10 at 0 and 20 at 2 give progress 0.25 at time 0.5, so
  // 12.5 when linear.
  const float progress = eased(next->ease, (time - last.time) / (next->time - last.time));
  Value value;
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(last.value[i], next->value[i], progress);
  return value;
}

std::optional<LayoutData> LayoutData::parse(std::string_view xml) {
  pugi::xml_document document;
  document.load_buffer(xml.data(), xml.size());
  const pugi::xml_node layout = document.child("layout");
  // A missing layout element gives an empty handle whose child is empty too, so one test covers
  // both cases.
  if (!layout.child("node")) return std::nullopt;
  LayoutData data{"", parseNode(layout.child("node")), layout.attribute("seconds").as_float(), {}};
  for (pugi::xml_node animation : layout.children("animation")) {
    data.animations.push_back({animation.attribute("name").value(), animation.attribute("from").as_float(),
                               animation.attribute("to").as_float()});
  }
  return data;
}

}  // namespace engine

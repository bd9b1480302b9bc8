/*
 * Turns a layout's source tree into nodes with absolute key times and parent-space positions, in
 * two passes that share the Output. prepareLayout rewrites each <dots> as a sprite and plans the
 * pictures that sprites and bars draw themselves. planLayout then runs a Compiler over the
 * prepared tree; it needs the first pass because a sprite's size comes from its planned picture.
 * The Compiler walks parents before children, passing origin and start time down in a Context,
 * while the animation ranges it meets collect in one list that is written after the nodes.
 */
#include "bake/Layouts.h"

#include <set>

#include "bake/Drawing.h"
#include "bake/Pictures.h"
#include "engine/layout/LayoutData.h"

namespace bake {
namespace {

using engine::Ease;
using engine::NodeData;
using engine::Property;
using engine::Vec2;

// The default gap between dots, in layout units; turnDotsIntoSprite rounds it so that the dots fit
// the course exactly.
constexpr float kDotSpacing = 38;

std::string toText(Vec2 point) {
  return bake::toText(point.x) + " " + bake::toText(point.y);
}

Vec2 vec2(const Element& element, std::string_view name, Vec2 fallback) {
  const std::vector<float> values = element.numbers(name, 2, {fallback.x, fallback.y});
  return {values[0], values[1]};
}

/// The course of a <dots>: points="x y, x y, ..." or arc="x y radius from to" (clockwise degrees from the top).
std::vector<Vec2> takeCourse(Element& dots) {
  std::vector<Vec2> course;
  if (dots.has("arc")) {
    const std::vector<float> arc = dots.numbers("arc", 5);
    constexpr int kPieces = 36;
    for (int i = 0; i <= kPieces; ++i) {
      const float angle = engine::toRadians(std::lerp(arc[3], arc[4], static_cast<float>(i) / kPieces));
      // Sine for x and cosine for y make 0 degrees point up and 90 degrees point right, with y
      // growing upwards.
      course.push_back(Vec2{arc[0], arc[1]} + Vec2{std::sin(angle), std::cos(angle)} * arc[2]);
    }
  } else {
    const std::vector<float> numbers = parseNumbers(dots.require("points"), dots.where);
    if (numbers.size() < 4 || numbers.size() % 2 != 0) dots.fail("points= takes two or more points");
    for (std::size_t i = 0; i < numbers.size(); i += 2) course.push_back({numbers[i], numbers[i + 1]});
  }
  // Both must go once they are read, as checkAttributes would refuse them on the finished sprite.
  dots.take("arc");
  dots.take("points");
  return course;
}

Vec2 pointAlong(const std::vector<Vec2>& course, float distance) {
  for (std::size_t i = 1; i < course.size(); ++i) {
    const Vec2 leg = course[i] - course[i - 1];
    // The strict comparison skips legs of zero length, which would otherwise divide by zero. On
    // legs of 3 and 4, distance 5 lies 2/4 along the second; the full length falls through to the
    // last point.
    if (distance < leg.length()) return course[i - 1] + leg * (distance / leg.length());
    distance -= leg.length();
  }
  return course.back();
}

/// A <dots> is a sprite that shows the dashed line, with the unlit dots as its children.
void turnDotsIntoSprite(Element& dots) {
  const std::vector<Vec2> course = takeCourse(dots);
  // SVG's y axis points down while the layout's points up, so whatever goes into the drawing is
  // flipped. The dot sprites below are nodes and keep the layout's direction.
  const auto drawn = [](Vec2 point) { return toText(Vec2{point.x, -point.y}); };
  const auto add = [&dots](const char* tag, decltype(Element::attributes) attributes) {
    dots.children.push_back({tag, "", std::move(attributes), {}, dots.where});
  };
  float length = 0;
  std::string path = "M" + drawn(course[0]);
  for (std::size_t i = 1; i < course.size(); ++i) {
    length += (course[i] - course[i - 1]).length();
    path += "L" + drawn(course[i]);
  }
  // The end mark is turned to follow the last leg, with its y negated for the drawing like the
  // points.
  const Vec2 heading = course.back() - course[course.size() - 2];
  add("path", {{"class", "dashes-under"}, {"d", path}});
  add("path", {{"class", "dashes"}, {"d", path}});
  add("use", {{"href", "#line_start"}, {"at", drawn(course[0])}});
  add("use", {{"href", "#line_end"},
              {"at", drawn(course.back())},
              {"rotate", bake::toText(std::atan2(-heading.y, heading.x) / engine::toRadians(1))}});
  // A course of 100 gives round(100 / 38) + 1 = 4 dots, placed at 0, 33.3, 66.7 and 100. An
  // explicit count= of 1 puts its dot at the start, thanks to the max in the divisor.
  const int count = static_cast<int>(dots.number("count", std::max(2.f, std::round(length / kDotSpacing) + 1)));
  dots.take("count");
  for (int i = 0; i < count; ++i) {
    const Vec2 point = pointAlong(course, length * static_cast<float>(i) / static_cast<float>(std::max(1, count - 1)));
    add("sprite", {{"name", "dian"}, {"prop", "line_dot"}, {"at", toText(point)}, {"opacity", "0"}});
  }
  dots.tag = "sprite";
  // Without this the pivot would default to the anchor, which for a drawn sprite is the drawing's
  // 0 0 and can lie far from its middle.
  if (!dots.has("pivot")) dots.set("pivot", "centre");
}

void prepareNode(Element& node, const Sources& sources, const std::string& topic, Output& output) {
  // Has to come first: the new tag sends the element through the sprite branch below, which plans
  // the dashed line as its picture.
  if (node.tag == "dots") turnDotsIntoSprite(node);
  if (node.tag == "sprite" || node.tag == "bar") {
    const std::string own = planOwnPicture(node, sources, topic, output);
    // Fails when both are given and when both are missing.
    if (own.empty() != node.has("image")) node.fail("<" + node.tag + "> needs either image= or a drawing");
    // The drawn mark tells describe to anchor the node at the drawing's own 0 0.
    if (!own.empty()) node.set("image", own).set("drawn", "1");
  }
  // Shapes that belong to a picture have been moved out by now, so a child that is not a node has
  // a parent that cannot draw it.
  for (Element& child : node.children) {
    if (!isNodeTag(child.tag)) child.fail("only a <sprite> or a <bar> can hold shapes and text");
    prepareNode(child, sources, topic, output);
  }
}

/// What a node takes over from its parent.
struct Context {
  Vec2 origin;        ///< The point that the children's at= is measured from, in the parent's space.
  float start = 0;    ///< Where time 0 of the children's keys lies on the timeline.
  float seconds = 0;  ///< What 100 % means.
};

// Compiles one layout and is then used up, because nextStart_ and animations_ carry over from node
// to node.
class Compiler {
 public:
  Compiler(const Element& layout, const Output& output) : output_(output), nextStart_(layout.number("seconds")) {}

  Element compile(const Element& source) {
    Element root = source;
    root.tag = "group";
    root.take("file");
    // The length reaches the nodes through the Context instead, and checkAttributes does not know
    // seconds=.
    root.take("seconds");
    if (!root.has("anchor")) root.set("anchor", "0 0");
    // Compiling the root fills animations_, so this must precede the two lines that read it.
    Element layout{"layout", "", {}, {node(root, {{}, 0, source.number("seconds")})}, source.where};
    // Without seconds= the layout lasts until the end of the first range in the list, or 0 when
    // there is none.
    layout.set("seconds", source.get("seconds", animations_.empty() ? "0" : animations_[0].get("to")));
    layout.children.insert(layout.children.end(), animations_.begin(), animations_.end());
    return layout;
  }

 private:
  // Takes both arguments by value: the source is rewritten and its children moved out, and changes
  // to the context reach this node's descendants but not its siblings.
  Element node(Element source, Context context) {
    // Runs before checkAttributes because it removes seconds=, and before the context is used
    // because it sets the start time.
    if (source.tag == "animation") beginAnimation(source, context);
    checkAttributes(source);
    Element baked{"node", "", {}, {}, source.where};
    for (const char* name : {"name", "tag", "z", "text", "percent", "clips", "loop", "phase"}) {
      if (!source.get(name).empty()) baked.set(name, source.get(name));
    }
    const Frame frame = describe(source, baked);
    baked.set("width", bake::toText(frame.size.width)).set("height", bake::toText(frame.size.height));
    baked.set("anchorX", bake::toText(frame.anchor.x)).set("anchorY", bake::toText(frame.anchor.y));

    // Delays add up down the tree, as the children receive this context too.
    context.start += source.number("delay");
    // A looping node's own keys count from 0 of its loop, with percentages of the loop's length.
    // Its children stay on the timeline.
    Context own = source.has("loop") ? Context{context.origin, 0, source.number("loop")} : context;
    // at= places the anchor point, but the baked position is that of the pivot, so the difference
    // is added to each position key.
    own.origin += frame.size.at(frame.anchor) - frame.origin;
    // The position track carries the origin, so it has to exist even when the source gives no at=.
    if (!source.has("at")) source.set("at", "0 0");
    for (std::size_t i = 0; i < engine::kPropertyNames.size(); ++i) {
      // The index doubles as the Property value, so the names must stay in the order of that enum.
      const char* name = engine::kPropertyNames[i];
      if (!source.get(name).empty()) baked.set(name, track(source, static_cast<Property>(i), own));
    }
    context.origin = frame.origin;
    for (Element& child : source.children) {
      // With from= it merely names a stretch of the existing timeline and produces no node.
      if (child.tag == "animation" && child.has("from")) {
        animations_.push_back(std::move(child));
      } else {
        baked.children.push_back(node(std::move(child), context));
      }
    }
    return baked;
  }

  /// An <animation> with nodes becomes a group that shows only during a stretch of the timeline of its own.
  void beginAnimation(Element& source, Context& context) {
    const bool opensTheLayout = nextStart_ == 0;
    // Leaves a second between stretches. After a layout of 2 seconds, an animation of 3 runs from
    // 3 to 6 and the next one starts at 7.
    context.start = opensTheLayout ? 0 : nextStart_ + 1;
    context.seconds = source.numbers("seconds", 1)[0];
    nextStart_ = context.start + context.seconds;
    Element range{"animation", "", {{"name", source.require("name")}}, {}, source.where};
    animations_.push_back(range.set("from", bake::toText(context.start)).set("to", bake::toText(nextStart_)));
    source.tag = "group";
    source.take("seconds");
    // The key times are relative to the animation's start. In the example above the group appears
    // at 2.75 and disappears at 6.25, before the next appears at 6.75, so neighbours never show
    // together. Any visible= from the source is replaced.
    source.set("visible", std::string(opensTheLayout ? "1" : "-1: 0; -0.25: 1") + "; " +
                              bake::toText(context.seconds + 0.25) + ": 0");
  }

  // One list serves every tag, so it catches misspelt names but not a known attribute on a tag
  // that ignores it.
  static void checkAttributes(const Element& source) {
    static const std::set<std::string> kKnown{"name",    "tag",  "z",     "at",     "scale", "rotate",  "opacity",
                                              "visible", "tint", "size",  "anchor", "pivot", "clips",   "image",
                                              "drawn",   "file", "text",  "font",   "color", "outline", "align",
                                              "percent", "loop", "phase", "delay",  "ease"};
    for (const auto& [name, value] : source.attributes) {
      if (!kKnown.contains(name)) source.fail("<" + source.tag + "> has no attribute " + name);
    }
  }

  struct Frame {
    engine::Size size;
    // Holds the resolved pivot, which node writes as anchorX and anchorY; the source's anchor=
    // ends up in origin.
    Vec2 anchor;
    Vec2 origin;  ///< The point that at= places and that the children are measured from.
  };

  /// Writes what is particular to the kind of node.
  Frame describe(const Element& source, Element& baked) const {
    const auto setKind = [&baked](NodeData::Kind kind) { baked.set("kind", std::to_string(static_cast<int>(kind))); };
    // Applies to groups, text and particles; a sprite or bar takes its picture's size below.
    Vec2 size = vec2(source, "size", {});
    Vec2 anchor{0.5f, 0.5f};
    if (source.tag == "sprite" || source.tag == "bar") {
      setKind(source.tag == "bar" ? NodeData::Kind::Bar : NodeData::Kind::Sprite);
      baked.set("file", source.get("image"));
      const engine::Rect box = pictureBox(output_.resolve(source.get("image"), source.where), output_);
      size = {box.width, box.height};
      // Puts the anchor on the drawing's 0 0, so that at= and the children use the drawing's
      // coordinates. A box from x = -10 with width 40 gives 0.25.
      if (source.has("drawn")) anchor = {-box.x / box.width, box.top() / box.height};
    } else if (source.tag == "particles") {
      setKind(NodeData::Kind::Particles);
      baked.set("file", output_.resolve(source.require("file"), source.where));
    } else if (source.tag == "label" || source.tag == "number") {
      setKind(NodeData::Kind::Label);
      anchor.x = describeText(source, baked);
    }
    anchor = vec2(source, "anchor", anchor);
    // Starts from the resolved anchor, so a node that sets only anchor= also turns and scales
    // around it.
    const Vec2 pivot = source.get("pivot") == "centre" ? Vec2{0.5f, 0.5f} : vec2(source, "pivot", anchor);
    return {{size.x, size.y}, pivot, anchor * size};
  }

  /// Returns the anchor's x that goes with the alignment.
  static float describeText(const Element& source, Element& baked) {
    const bool isNumber = source.tag == "number";
    const std::string align = source.get("align", "centre");
    // Any other word counts as centre. The sides 0, 1 and 2 become anchors 0, 0.5 and 1.
    const int side = align == "left" ? 0 : align == "right" ? 2 : 1;
    baked.set("align", std::to_string(side)).set("font", source.get("font", "26"));
    baked.set("outline", source.get("outline", isNumber ? "3" : "0"));
    baked.set("color", std::to_string(parseColor(source.get("color", isNumber ? "#fff" : "#5b3420"), source.where)));
    return static_cast<float>(side) / 2;
  }

  static Ease takeEase(std::string& text, Ease fallback) {
    static const std::map<std::string, Ease> kNames{
        {"linear", Ease::Linear}, {"smooth", Ease::Smooth}, {"in", Ease::In},    {"out", Ease::Out},
        {"back", Ease::BackOut},  {"bounce", Ease::Bounce}, {"step", Ease::Step}};
    // When there is no space, rfind returns npos and the sum wraps to 0, which makes the whole
    // text the last word. "10 20 bounce" leaves "10 20"; a word that is no ease stays in the text
    // for the caller.
    const std::size_t lastWord = text.rfind(' ') + 1;
    const auto found = kNames.find(text.substr(lastWord));
    if (found == kNames.end()) return fallback;
    text = trim(text.substr(0, lastWord));
    return found->second;
  }

  // Writes three numbers for every property, padding with zeros, so that all keys have the same
  // number of fields.
  static std::string keyValue(const std::string& text, Property property, Vec2 origin, const Element& source) {
    if (property == Property::Tint) {
      const auto color = engine::Color::rgb(parseColor(text, source.where));
      return std::to_string(color.r) + " " + std::to_string(color.g) + " " + std::to_string(color.b);
    }
    std::vector<float> value = parseNumbers(text, source.where);
    if (property == Property::Scale && value.size() == 1) value.push_back(value[0]);
    if (value.size() != (property == Property::Position || property == Property::Scale ? 2U : 1U)) {
      source.fail("cannot read \"" + text + "\" as " + engine::kPropertyNames[static_cast<int>(property)] + "=");
    }
    // Catches fractions such as 0.5 that were meant for a scale of 0 to 1.
    if (property == Property::Opacity && value[0] > 0 && value[0] < 1) source.fail("a node's opacity is 0 to 255");
    value.resize(2);
    return toText(Vec2{value[0], value[1]} + (property == Property::Position ? origin : Vec2{})) + " 0";
  }

  /// Compiles "value; time: value ease; ...".
  static std::string track(const Element& source, Property property, const Context& context) {
    std::string nodeEase = source.get("ease");
    // Visibility ignores the node's ease= and switches in steps, though a key may still name its
    // own.
    const Ease usualEase = property == Property::Visible ? Ease::Step : takeEase(nodeEase, Ease::Smooth);
    std::string baked;
    // Low enough for keys before time 0, which beginAnimation writes.
    float lastTime = -1e9f;
    for (const std::string& key : split(source.get(engine::kPropertyNames[static_cast<int>(property)]), ';')) {
      const std::size_t colon = key.find(':');
      // Without a colon, npos + 1 is 0 and the whole key is the value, at time 0.
      std::string value = trim(key.substr(colon + 1));
      float time = colon == std::string::npos ? 0 : std::strtof(key.c_str(), nullptr);
      // Only a percent sign before the colon concerns the time: with 2 seconds, "50%" means 1.
      if (key.find('%') < colon) time *= context.seconds / 100;
      // Equal times are allowed.
      if (time < lastTime) source.fail("the keys are not in time order at \"" + key + "\"");
      lastTime = time;
      const Ease ease = takeEase(value, usualEase);
      // Each key becomes time, three values and ease. With start 3, the opacity key "1: 255" is
      // written as 4 255 0 0 and the ease's number.
      baked += bake::toText(context.start + time) + " " + keyValue(value, property, context.origin, source) + " " +
               std::to_string(static_cast<int>(ease)) + " ";
    }
    return trim(baked);
  }

  const Output& output_;
  // The end of the last stretch handed out; 0 means that the timeline is still unused.
  float nextStart_;
  std::vector<Element> animations_;
};

}  // namespace

// Returns the rewritten copy, which is what planLayout has to be given.
Element prepareLayout(Element layout, const Sources& sources, const std::string& topic, Output& output) {
  prepareNode(layout, sources, topic, output);
  return layout;
}

void planLayout(const Element& prepared, Output& output) {
  output.planText(prepared.require("file"), Compiler(prepared, output).compile(prepared).toXml(), prepared.where);
}

}  // namespace bake

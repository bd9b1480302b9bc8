/*
 * Turns the shorthand of drawing elements into plain SVG text. An element is copied and rewritten
 * from the top down: placement attributes become a transform, paint functions become colours or
 * gradients, and references pull in the props they name. Props and gradients are collected once
 * each as definitions while the body is rewritten, so the body has to be finished before the
 * definitions are put in front of it. Elements that mix shapes with nodes are split up first,
 * since a node inside a drawing is refused.
 */
#include "bake/Drawing.h"

#include <array>
#include <cmath>
#include <set>

namespace bake {
namespace {

/// Positive amounts go towards a warm white and negative ones towards a warm dark, so that shades stay appetising.
std::string shade(const std::string& color, float amount, const std::string& where) {
  const unsigned from = parseColor(color, where);
  const unsigned to = amount > 0 ? 0xfffbe8 : 0x5a1e14;
  unsigned mixed = 0;
  for (const int shift : {16, 8, 0}) {
    // Each channel is mixed on its own: black with an amount of 0.4 becomes #66645d, as 255, 251
    // and 232 times 0.4 round to 102, 100 and 93.
    const auto channel = [shift](unsigned rgb) { return static_cast<float>(rgb >> shift & 0xff); };
    mixed |= static_cast<unsigned>(std::lround(std::lerp(channel(from), channel(to), std::abs(amount)))) << shift;
  }
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", mixed & 0xffffff);
  return text;
}

class Flattener {
 public:
  explicit Flattener(const Sources& sources) : sources_(sources) {}

  Element flatten(Element element, const std::string& topic) {
    if (isNodeTag(element.tag)) element.fail("<" + element.tag + "> is a node and cannot stand inside a drawing");
    // The id is dropped, so that copies do not repeat it; define() sets a new one on what it
    // writes into the definitions.
    element.take("id");
    applyPlacement(element);
    for (auto& [name, value] : element.attributes) {
      if (name == "href" && value.starts_with('#')) {
        value = "#" + define(value.substr(1), topic, element);
      } else if (value.starts_with("url(#") && value.ends_with(')')) {
        value = "url(#" + define(value.substr(5, value.size() - 6), topic, element) + ")";
      } else if (name == "fill" || name == "stroke" || name == "color" || name == "stop-color") {
        value = paint(value, element.where);
      }
    }
    for (Element& child : element.children) child = flatten(std::move(child), topic);
    return element;
  }

  const std::string& definitions() const { return definitions_; }

 private:
  /// at=, rotate= and scale= are short for a transform.
  static void applyPlacement(Element& element) {
    std::string transform;
    for (const auto& [attribute, function] : {std::pair{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}) {
      if (!element.has(attribute)) continue;
      const std::string value = element.take(attribute);
      if (!parseNumbers(value, element.where).empty()) transform.append(function).append("(" + value + ") ");
    }
    if (!transform.empty()) element.set("transform", trim(transform + element.get("transform")));
  }

  /// Each topic's ids get its name in front, so that two topics may use the same one.
  std::string define(const std::string& id, const std::string& topic, const Element& user) {
    const Sources::Named& prop = sources_.prop(id, topic, user);
    // The name comes from the topic in which the prop was found, which need not be the one asking:
    // "pot" found in "kitchen" is "kitchen-pot".
    std::string name = prop.topic + "-" + id;
    // The name is entered before the prop is flattened, so props that refer to each other in a
    // circle end here instead of recursing forever. What a prop uses is written out before the
    // prop itself.
    if (defined_.insert(name).second) {
      const std::string xml = flatten(*prop.element, prop.topic).set("id", name).toXml();
      definitions_ += xml;
    }
    return name;
  }

  /// Resolves light(), dark(), ball(), fade() and across(), innermost first.
  std::string paint(std::string value, const std::string& where) {
    while (value.ends_with(')') && !value.starts_with("url(") && !value.starts_with("rgb")) {
      // The last opening bracket belongs to an innermost call. In ball(light(#ff0000) #880000)
      // that is light, which leaves ball(#ff645d #880000); the next round turns this into a url()
      // and the loop ends.
      const std::size_t open = value.rfind('(');
      if (open == std::string::npos) throw Error(where, "cannot read the paint " + value);
      const std::size_t close = value.find(')', open);
      // The name starts after the nearest bracket or space, or at 0 if there is none, since npos +
      // 1 wraps to 0.
      const std::size_t start = open == 0 ? 0 : value.find_last_of("( ", open - 1) + 1;
      const std::string function = value.substr(start, open - start);
      const std::vector<std::string> colors = split(value.substr(open + 1, close - open - 1), ' ');
      const bool isShade = function == "light" || function == "dark";
      value.replace(
          start, close + 1 - start,
          isShade ? shade(colors[0], function == "light" ? 0.4f : -0.25f, where) : gradient(function, colors, where));
    }
    return value;
  }

  std::string gradient(const std::string& kind, std::vector<std::string> colors, const std::string& where) {
    static const std::map<std::string, std::pair<std::string, std::string>> kKinds{
        {"ball", {"radialGradient", R"(cx=".35" cy=".3" r=".85")"}},
        {"fade", {"linearGradient", R"(x2="0" y2="1")"}},
        {"across", {"linearGradient", ""}}};
    if (!kKinds.contains(kind)) throw Error(where, "unknown paint " + kind + "()");
    // One colour is spread into a lighter and a darker one. This also gives the offsets below at
    // least two stops, so that they do not divide by zero; three colours lie at 0, 0.5 and 1.
    if (colors.size() == 1) colors = {shade(colors[0], 0.3f, where), shade(colors[0], -0.12f, where)};
    std::string stops;
    for (std::size_t i = 0; i < colors.size(); ++i) {
      // Called only for its check, so that a bad colour is reported with its place.
      parseColor(colors[i], where);
      const double offset = static_cast<double>(i) / static_cast<double>(colors.size() - 1);
      stops += "<stop offset=\"" + toText(offset) + "\" stop-color=\"" + colors[i] + "\"/>";
    }
    // Equal stops give an equal id, so a gradient used many times is defined once. The kind is
    // part of the id because the same stops can be used with another geometry.
    const std::string id = kind + fingerprint(stops);
    const auto& [tag, geometry] = kKinds.at(kind);
    if (defined_.insert(id).second) {
      definitions_ += "<" + tag + " id=\"" + id + "\" " + geometry + ">" + stops + "</" + tag + ">";
    }
    return "url(#" + id + ")";
  }

  // Held by reference, so the sources have to outlive the flattener.
  const Sources& sources_;
  std::set<std::string> defined_;
  std::string definitions_;
};

}  // namespace

bool isNodeTag(const std::string& tag) {
  constexpr std::array kTags{"group", "sprite", "label", "number", "bar", "particles", "dots", "animation"};
  return std::ranges::find(kTags, tag) != kTags.end();
}

std::string standaloneSvg(const Element& shapes, const Sources& sources, const std::string& topic) {
  Flattener flattener(sources);
  // This has to run before definitions() is read below, as flattening is what fills them.
  const std::string body = flattener.flatten(shapes, topic).toXml();
  return "<style>" + sources.styles() + "</style><defs>" + flattener.definitions() + "</defs>" + body;
}

// Moves the shapes out of `owner` into a group of their own and leaves it with only its node
// children. Both sides keep their order. The attributes are taken off the owner too: zoom="2"
// becomes scale="2" on the group, which flattening turns into a transform.
Element takeShapes(Element& owner) {
  Element shapes{"g", "", {}, {}, owner.where};
  for (const auto& [from, to] : {std::pair{"zoom", "scale"}, {"turn", "rotate"}, {"color", "color"}}) {
    if (const std::string value = owner.take(from); !value.empty()) shapes.set(to, value);
  }
  if (const std::string prop = owner.take("prop"); !prop.empty()) {
    // The prop goes in as the first child, so the owner's other shapes are painted over it.
    shapes.children.push_back({"use", "", {{"href", "#" + prop}}, {}, owner.where});
  }
  std::vector<Element> nodes;
  for (Element& child : owner.children) (isNodeTag(child.tag) ? nodes : shapes.children).push_back(std::move(child));
  owner.children = std::move(nodes);
  return shapes;
}

}  // namespace bake

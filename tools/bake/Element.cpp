/*
 * Reads XML into a tree of Element values that each know the file and line they came from, and
 * writes such trees back as XML. Element::load parses with pugixml and copies the result through
 * convert, so the tree does not depend on the parser's document. The attribute readers build on
 * one another: number calls numbers, which calls require and parseNumbers, so a bad value throws
 * an Error that starts with the element's place. The free functions at the end convert the small
 * text formats that the bake code shares.
 */
#include "bake/Element.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace bake {
namespace {

// Numeric references work in text and in attribute values alike. Newlines are included because an
// XML parser turns a bare one inside an attribute into a space.
std::string escape(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\n') {
      result += "&#" + std::to_string(c) + ";";
    } else {
      result += c;
    }
  }
  return result;
}

/// Turns offsets in a file into "file:line".
class Locator {
 public:
  Locator(const fs::path& file, std::string_view content) : file_(file.string()) {
    for (std::size_t i = 0; i < content.size(); ++i) {
      if (content[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }
  std::string operator()(std::ptrdiff_t offset) const {
    return file_ + ":" + std::to_string(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
  }

 private:
  std::string file_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

// pugixml gives a text run no name, which leaves the tag empty, and toXml tells text from elements
// by that.
Element convert(pugi::xml_node xml, const Locator& locate) {
  Element element{xml.name(), xml.value(), {}, {}, locate(xml.offset_debug())};
  for (pugi::xml_attribute attribute : xml.attributes()) {
    // pugixml accepts repeated attributes, and set would silently keep just the last one.
    if (element.has(attribute.name())) element.fail(std::string("two attributes are called ") + attribute.name());
    element.set(attribute.name(), attribute.value());
  }
  for (pugi::xml_node child : xml.children()) element.children.push_back(convert(child, locate));
  return element;
}

}  // namespace

Element Element::load(const fs::path& file) {
  const std::string content = readFile(file);
  const Locator locate(file, content);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(content.data(), content.size());
  if (!result) throw Error(locate(result.offset), result.description());
  return convert(document.document_element(), locate);
}

bool Element::has(std::string_view name) const {
  return std::ranges::any_of(attributes, [name](const auto& attribute) { return attribute.first == name; });
}

std::string Element::get(std::string_view name, std::string_view fallback) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return std::string(fallback);
}

std::string Element::require(std::string_view name) const {
  // Only absence fails here; an attribute that is present but empty passes.
  if (!has(name)) fail("<" + tag + "> needs " + std::string(name) + "=");
  return get(name);
}

float Element::number(std::string_view name, float fallback) const {
  return numbers(name, 1, {fallback})[0];
}

std::vector<float> Element::numbers(std::string_view name, std::size_t count, std::vector<float> fallback) const {
  // A fallback of another length, such as the default empty one, makes the attribute mandatory by
  // way of require.
  if (!has(name) && fallback.size() == count) return fallback;
  std::vector<float> values = parseNumbers(require(name), where);
  if (values.size() != count) fail(std::string(name) + "= takes " + std::to_string(count) + " number(s)");
  return values;
}

Element& Element::set(std::string_view name, std::string value) {
  // Taking the old value first keeps names unique. A replaced attribute moves to the end, which is
  // also where toXml writes it.
  take(name);
  attributes.emplace_back(name, std::move(value));
  return *this;
}

std::string Element::take(std::string_view name) {
  std::string value = get(name);
  std::erase_if(attributes, [name](const auto& attribute) { return attribute.first == name; });
  return value;
}

std::string Element::toXml() const {
  if (tag.empty()) return escape(text);
  std::string xml = "<" + tag;
  for (const auto& [name, value] : attributes) xml.append(" ").append(name).append("=\"" + escape(value) + "\"");
  if (children.empty()) return xml + "/>";
  xml += ">";
  for (const Element& child : children) xml += child.toXml();
  return xml + "</" + tag + ">";
}

std::string readFile(const fs::path& file) {
  std::ostringstream content;
  // A file that cannot be opened yields an empty string, the same as an empty file.
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

std::string trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // The <= gives a final separator its empty last piece: "a;" yields "a" and "", and an empty text
  // yields one empty piece.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::vector<float> parseNumbers(const std::string& text, const std::string& where) {
  std::vector<float> numbers;
  for (std::size_t at = text.find_first_not_of(" ,"); at < text.size(); at = text.find_first_not_of(" ,", at)) {
    char* end = nullptr;
    numbers.push_back(std::strtof(&text[at], &end));
    // strtof that does not advance has met something other than a number, so "50%" throws at the
    // percent sign. Blank text never gets here and yields an empty list.
    if (end == &text[at]) throw Error(where, "expected numbers, found \"" + text + "\"");
    at = end - text.data();
  }
  return numbers;
}

unsigned parseColor(const std::string& text, const std::string& where) {
  if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    throw Error(where, "expected a colour such as #e2574c, found \"" + text + "\"");
  }
  const unsigned value = std::stoul(text.substr(1), nullptr, 16);
  // Doubles each digit of the short form: #5bf gives 0x550000 + 0xbb00 + 0xff = 0x55bbff.
  return text.size() == 7 ? value : (value & 0xf00) * 0x1100 + (value & 0xf0) * 0x110 + (value & 0xf) * 0x11;
}

std::string toText(double number) {
  char buffer[32];
  // Rounding residue from sines and cosines, and negative zero, come out as a plain "0".
  std::snprintf(buffer, sizeof buffer, "%.7g", std::abs(number) < 1e-5 ? 0 : number);
  return buffer;
}

std::string fingerprint(std::string_view content) {
  unsigned long long hash = 14695981039346656037ULL;  // FNV-1a
  // The unsigned char keeps bytes above 127 from being sign-extended into the hash.
  for (const unsigned char c : content) hash = (hash ^ c) * 1099511628211ULL;
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", hash);
  return buffer;
}

}  // namespace bake

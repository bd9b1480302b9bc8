/*
 * Writes emitters and language tables in one shared format, a property list holding an array of
 * string dictionaries. planEmitter and planLanguage check their input and gather it into maps,
 * listOfMaps turns these into XML, and the result is planned as a text file in the Output.
 */
#include "bake/Lists.h"

#include <set>

#include "bake/Pictures.h"

namespace bake {
namespace {

using Map = decltype(Element::attributes);

std::string listOfMaps(const std::vector<Map>& maps) {
  std::string xml = "<plist><array>\n";
  for (const Map& map : maps) {
    xml += "<dict>";
    for (const auto& [key, value] : map) {
      // The value goes through a tagless Element to be escaped. Keys are written as they are, so
      // they must be plain names.
      xml += "<key>" + key + "</key><string>" + Element{"", value, {}, {}, ""}.toXml() + "</string>";
    }
    xml += "</dict>\n";
  }
  return xml + "</array></plist>\n";
}

}  // namespace

void planEmitter(Element emitter, const Sources& sources, const std::string& topic, Output& output) {
  static const std::set<std::string> kNumeric{"burst",   "rate", "seconds", "life", "speed",   "angle", "spread",
                                              "gravity", "drag", "scale",   "spin", "opacity", "glow"};
  const std::string file = emitter.take("file");
  const std::string picture = planOwnPicture(emitter, sources, topic, output);
  if (picture.empty()) emitter.fail("<emitter> needs a drawing");
  std::string tints;
  // Repeated spaces give empty pieces, which are skipped. "#fff #000" becomes "16777215 0 ".
  for (const std::string& tint : split(emitter.take("tints"), ' ')) {
    if (!tint.empty()) tints += std::to_string(parseColor(tint, emitter.where)) + " ";
  }
  // By now file, tints and the drawing are taken out, so only numeric settings may remain; image
  // and tints are added after this check.
  for (const auto& [name, value] : emitter.attributes) {
    if (!kNumeric.contains(name)) emitter.fail("<emitter> has no attribute " + name);
    // Called only for the error it throws on text that is not numeric.
    parseNumbers(value, emitter.where);
  }
  output.planText(file, listOfMaps({emitter.set("image", picture).set("tints", tints).attributes}), emitter.where);
}

void planLanguage(const fs::path& source, Output& output) {
  std::vector<Map> entries;
  int lineNumber = 0;
  // split keeps empty lines, which keeps lineNumber right, and trims each line.
  for (const std::string& line : split(readFile(source), '\n')) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    // Only the first = separates, so "sum = 1 + 1 = 2" has the text "1 + 1 = 2".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) throw Error(source.string() + ":" + std::to_string(lineNumber), "expected =");
    entries.push_back({{"id", trim(line.substr(0, equals))}, {"info", trim(line.substr(equals + 1))}});
  }
  output.planText("language/language_" + source.stem().string() + ".xml", listOfMaps(entries), source);
}

}  // namespace bake

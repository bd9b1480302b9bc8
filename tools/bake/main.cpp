// Turns the text sources of resources/ into the files the game loads. resources/README.md has the formats.
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/ContactSheet.h"
#include "bake/Layouts.h"
#include "bake/Lists.h"
#include "bake/Pictures.h"
#include "bake/Sounds.h"

namespace bake {
namespace {

// Plans and makes everything in two rounds. The first covers pictures, emitters, sounds, languages
// and data, so the notes of those files can be read when planLayout() is called. The second makes
// what the layouts added and skips the files already done.
void bakeAll(const fs::path& root, const Sources& sources, Output& output) {
  std::vector<Element> layouts;
  for (const Sources::File& file : sources.files()) {
    for (const Element& element : file.elements) {
      if (element.tag == "picture") {
        planPicture(element, sources, file.topic, output);
      } else if (element.tag == "layout") {
        layouts.push_back(prepareLayout(element, sources, file.topic, output));
      } else if (element.tag == "emitter") {
        planEmitter(element, sources, file.topic, output);
      } else if (element.tag != "defs") {
        // Templates and clips never arrive here as such: expansion drops the first and turns the
        // second into layouts.
        element.fail("expected <defs>, <template>, <picture>, <layout>, <clip> or <emitter>");
      }
    }
  }
  for (const fs::path& file : filesBelow(root / "sounds")) planSounds(file, output);
  for (const fs::path& file : filesBelow(root / "language")) planLanguage(file, output);
  for (const fs::path& file : filesBelow(root / "data")) {
    // The content is its own recipe, so a data file is written again only when its text changes or
    // the copy is gone.
    output.planText(file.lexically_relative(root / "data"), readFile(file), file);
  }
  output.run();
  for (const Element& layout : layouts) planLayout(layout, output);
  output.run();
}

/// The props, pictures and layouts that a source file declares; anything else is taken as a baked file's name.
std::vector<std::string> filesToShow(const std::string& name, const Sources& sources, Output& output) {
  const auto source =
      std::ranges::find_if(sources.files(), [&](const auto& file) { return file.path.string().ends_with(name); });
  if (source == sources.files().end()) return {output.resolve(name, "--look")};
  std::vector<std::string> files;
  for (const Element& element : source->elements) {
    if (element.tag == "picture" || element.tag == "layout") files.push_back(element.get("file"));
    if (element.tag != "defs") continue;
    for (const Element& prop : element.children) {
      if (prop.tag != "g" || !prop.has("id")) continue;
      // A made-up sprite lets a prop go the same way as one in a layout. If its recipe matches a
      // picture already planned under that prop name, it shares that file.
      Element sprite{"sprite", "", {{"prop", prop.get("id")}}, {}, prop.where};
      files.push_back(planOwnPicture(sprite, sources, source->topic, output));
    }
  }
  // The pictures planned just above must exist before the contact sheet is drawn.
  output.run();
  return files;
}

}  // namespace
}  // namespace bake

// The try covers the whole body, so a failure anywhere ends in one message and exit code 1.
int main(int argc, char** argv) try {
  std::string root;
  std::string folder;
  std::vector<std::string> look;
  std::string png = "sheet.png";
  bake::SheetOptions options;
  CLI::App app("Bakes Zestmoor's resources.");
  app.add_option("sources", root, "The folder of text sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", folder, "The folder of baked files")->required();
  app.add_option("--look", look, "Source files, pictures or layouts to lay out on a contact sheet");
  app.add_option("--to", png, "Where the contact sheet goes");
  app.add_option("--hide", options.hide, "Nodes to leave out, such as guo/shui")->delimiter(',');
  app.add_option("--over", options.over, "A layout to draw behind each layout");
  app.add_option("--moments", options.moments, "How many moments of a clip to show")->check(CLI::Range(1, 60));
  CLI11_PARSE(app, argc, argv);

  const bake::Sources sources(root);
  bake::Output output(folder);
  bake::bakeAll(root, sources, output);
  std::vector<std::string> shown;
  for (const std::string& name : look) {
    std::ranges::copy(bake::filesToShow(name, sources, output), std::back_inserter(shown));
  }
  // Comes after the props to show are planned, or their pictures from an earlier run would be
  // deleted and made anew. A failed bake never gets here, so it deletes nothing.
  output.prune();
  if (!look.empty()) bake::writeContactSheet(folder, shown, options, png);
  if (output.filesMade() > 0) std::cout << "baked " << output.filesMade() << " files\n";
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

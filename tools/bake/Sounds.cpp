/*
 * Reads sound recipes and has the sox program make them. planSounds() joins the lines of each
 * entry and plans its file, with the recipe text deciding whether it is stale. When the output
 * runs, synthesise() makes one temporary WAV per layer, then mixes, masters and encodes them in a
 * last call. Each call is a process of its own, and the calling thread waits for it.
 */
#include "bake/Sounds.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

namespace bake {
namespace {

using Words = std::vector<std::string>;

Words words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

void sox(const Words& arguments, const std::string& where) {
  Words command = Words{"sox", "-R", "-V1"} + arguments;  // -R: the same noise on every run.
  std::vector<char*> argv;
  // No shell is involved, so recipe words need no quoting. The pointers borrow from `command`,
  // which must not change before the spawn.
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, "sox", nullptr, nullptr, argv.data(), environ) != 0) throw Error(where, "cannot run sox");
  if (waitpid(child, &status, 0) < 0 || status != 0) throw Error(where, "sox refused this recipe");
}

/// "notes WAVE STEP RING: C5 E5,G5 . C6 / effects" as sox effects: a channel a note, each delayed, then mixed.
Words notesAsEffects(const std::string& layer, const std::string& where) {
  const std::size_t colon = layer.find(':');
  // Without effects the slash stands at the end of the text, and the words taken from there are
  // none.
  const std::size_t slash = std::min(layer.find(" / "), layer.size());
  const Words head = words(layer.substr(0, colon));
  if (colon == std::string::npos || head.size() != 4) throw Error(where, "expected notes WAVE STEP RING: ...");
  const std::string& ring = head[3];
  const float step = parseNumbers(head[2], where).at(0);
  Words synth{"synth", ring};
  Words delays{"delay"};
  int beat = 0;
  for (const std::string& chord : words(layer.substr(colon + 1, slash - colon - 1))) {
    if (chord == "|") continue;
    // A "." adds no note but uses up a beat, while "|" uses none. With a step of 0.2, "C5 E5,G5"
    // is delayed by 0, 0.2 and 0.2 seconds.
    for (const std::string& note : chord == "." ? Words{} : split(chord, ',')) {
      synth = synth + Words{head[1], note};
      delays.push_back(toText(step * static_cast<float>(beat)));
    }
    ++beat;
  }
  const std::string release = toText(parseNumbers(ring, where).at(0) - 0.01);
  // The fade comes before the delay, so that it shapes each note from the note's own start.
  return synth + Words{"fade", "p", "0.005", ring, release} + delays + Words{"remix", "-", "norm", "-6"} +
         words(layer.substr(std::min(slash + 3, layer.size())));
}

void synthesise(const std::string& recipe, const fs::path& path, const std::string& where) {
  const std::size_t arrow = std::min(recipe.find("=>"), recipe.size());
  Words layers;
  for (const std::string& layer : split(recipe.substr(0, arrow), '+')) {
    // Named after the output file, so sounds made at the same time don't overwrite each other's
    // layers.
    layers.push_back(path.string() + "." + std::to_string(layers.size()) + ".wav");
    const Words effects = layer.starts_with("notes ") ? notesAsEffects(layer, where) : words(layer);
    sox(Words{"-r", "44100", "-n", "-c", "1", layers.back()} + effects, where);
  }
  const Words mastering = arrow < recipe.size() ? words(recipe.substr(arrow + 2)) : Words{"norm", "-9"};
  // A variable bit rate ("-C" below zero) also records the encoder's padding, so that loops play without a gap.
  sox((layers.size() > 1 ? Words{"-m"} : Words{}) + layers + Words{"-C", "-2.2", path} + mastering, where);
  for (const std::string& layer : layers) fs::remove(layer);
}

}  // namespace

void planSounds(const fs::path& source, Output& output) {
  std::vector<std::pair<std::string, std::string>> entries;  // Where, and the joined lines.
  std::istringstream lines(readFile(source));
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    if (trim(line).empty() || trim(line)[0] == '#') continue;
    // Only a leading space continues an entry. Errors name the line on which the entry began.
    if (line[0] != ' ' || entries.empty()) entries.emplace_back(source.string() + ":" + std::to_string(lineNumber), "");
    entries.back().second += " " + line;
  }
  for (const auto& [where, entry] : entries) {
    // The first "=" divides name and recipe, so the "=>" before the mastering stays in the recipe.
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) throw Error(where, "expected file.mp3 = recipe");
    const std::string recipe = entry.substr(equals + 1);
    // The maker runs long after `entries` is gone, so it holds copies.
    output.plan(trim(entry.substr(0, equals)), recipe, where, [recipe, where = where](const fs::path& path) {
      synthesise(recipe, path, where);
      return "";
    });
  }
}

}  // namespace bake

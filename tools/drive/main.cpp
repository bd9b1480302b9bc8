// Runs the real game with no display: a command a line in, a line of JSON out.
#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "drive/Driver.h"
#include "platform/desktop/Launch.h"

namespace {

// Tries true or false, then a whole int, then keeps the text: "-5" becomes a number, while "12a",
// an empty text and a number too large for an int stay strings.
engine::Store::Value parseValue(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Reading `*end` is valid even at the end, where a std::string has its terminating null. Finding
  // it there means no characters were left over.
  if (error == std::errc() && *end == '\0') return number;
  return text;
}

}  // namespace

int main(int argc, char** argv) try {
  // Outlives the game declared below, which may be saving into it.
  const platform::TemporaryFolder freshFolder;
  platform::HeadlessOptions options{.saveFolder = freshFolder.path(), .clock = std::time(nullptr)};
#ifndef __SANITIZE_ADDRESS__  // The graphics driver's own leaks would drown ours.
  options.smoothShots = true;
#endif
  std::vector<std::string> presets;
  std::string size = "1210x680";
  bool silentHost = false;
  CLI::App app("Drives Zestmoor without a display. tools/drive/README.md lists the commands.");
  app.add_option("--save-dir", options.saveFolder, "Where the game is saved; by default a fresh temporary folder");
  app.add_option("--set", presets, "KEY=VALUE to store before the start: true, false, a number, else a string");
  app.add_option("--size", size, "The window's size, WIDTHxHEIGHT")->capture_default_str();
  app.add_option("--language", options.language, "The device's language tag")->capture_default_str();
  app.add_option("--country", options.country, "The device's country code")->capture_default_str();
  app.add_option("--clock", options.clock, "The wall clock at the start; it also seeds the random numbers");
  app.add_option("--ad-server", options.adServer, "HOST:PORT of an ad server");
  app.add_flag("--silent-host", silentHost, "The host records calls and reports nothing by itself");
  CLI11_PARSE(app, argc, argv);

  options.size = platform::parseWindowSize(size);
  if (silentHost) options.host = platform::HostKind::Silent;
  for (const std::string& preset : presets) {
    // Splits at the first equals sign, so "a=b=c" stores "b=c" under "a". A key given twice keeps
    // the last value.
    const std::size_t equals = preset.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("--set takes KEY=VALUE");
    options.presets[preset.substr(0, equals)] = parseValue(preset.substr(equals + 1));
  }
  platform::HeadlessGame game(options);
  game.launch();
  drive::Driver driver(game);
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no reply. The flush lets a caller on a pipe read each answer before sending
    // the next command.
    if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << driver.answer(line) << '\n' << std::flush;
  }
  // Reached when the input ends. An exception that leaves the loop skips this commit.
  engine::ports().store->commit();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zestmoor-drive: " << error.what() << '\n';
  return 1;
}

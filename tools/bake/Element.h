// An XML element that remembers where it was written, and the errors that point there.
#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source file. The message starts with the file and line.
struct Error : std::runtime_error {
  Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

struct Element {
  std::string tag;   ///< Empty for a run of text.
  std::string text;  ///< Only in a run of text.
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  std::string where;  ///< "file:line"

  static Element load(const fs::path& file);

  bool has(std::string_view name) const;
  std::string get(std::string_view name, std::string_view fallback = "") const;
  std::string require(std::string_view name) const;
  float number(std::string_view name, float fallback = 0) const;
  /// Exactly `count` numbers, or `fallback` when the attribute is absent.
  std::vector<float> numbers(std::string_view name, std::size_t count, std::vector<float> fallback = {}) const;
  Element& set(std::string_view name, std::string value);
  /// Removes the attribute and returns what it held.
  std::string take(std::string_view name);
  std::string toXml() const;
  [[noreturn]] void fail(const std::string& what) const { throw Error(where, what); }
};

std::string readFile(const fs::path& file);
std::string trim(std::string_view text);
/// The trimmed pieces between separators.
std::vector<std::string> split(std::string_view text, char separator);
/// Numbers separated by spaces or commas.
std::vector<float> parseNumbers(const std::string& text, const std::string& where);
/// "#rgb" or "#rrggbb" as 0xrrggbb.
unsigned parseColor(const std::string& text, const std::string& where);
std::string toText(double number);
/// Sixteen hex digits that change when the content does.
std::string fingerprint(std::string_view content);

}  // namespace bake

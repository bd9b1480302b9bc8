// Finds the game's files and keeps what was loaded from them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace engine {

struct LayoutData;
class Texture;

using ValueMap = std::map<std::string, std::string, std::less<>>;

class Assets {
 public:
  void setRoot(std::string folder) { root_ = std::move(folder); }
  void addSearchPath(const std::string& folder) { searchPaths_.push_back(folder + "/"); }

  /// For art that may or may not be there; asking is no fault.
  bool exists(const std::string& file) { return locate(file).has_value(); }
  /// Where the file is on disk. A file that is nowhere is logged, once, and noted as missing.
  std::optional<std::string> find(const std::string& file);
  std::optional<std::string> read(const std::string& file);
  /// Each of these is null or empty when its file is missing.
  Image image(const std::string& file);
  std::shared_ptr<Texture> texture(const std::string& file);
  std::shared_ptr<const LayoutData> layout(const std::string& file);
  std::vector<ValueMap> listOfMaps(const std::string& file);

  /// Forgets whatever nothing uses any more.
  void purge();

  void reportMissing(const std::string& what);
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::optional<std::string> locate(const std::string& file);

  std::string root_ = "resources";
  std::vector<std::string> searchPaths_{""};
  std::map<std::string, std::string> found_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, std::shared_ptr<const LayoutData>> layouts_;
  std::vector<std::string> missing_;
};

Assets& assets();

}  // namespace engine

// The folder of baked files. It knows what the last run made, redoes only what changed, and drops what is gone.
#pragma once

#include <functional>
#include <map>

#include "bake/Element.h"

namespace bake {

class Output {
 public:
  /// Makes the file at the given path; may return a note that is kept with it.
  using Maker = std::function<std::string(const fs::path&)>;

  explicit Output(fs::path folder);

  const fs::path& folder() const { return folder_; }
  /// Promises `file`. `recipe` is everything its content depends on.
  void plan(const std::string& file, const std::string& recipe, const std::string& where, Maker make);
  void planText(const std::string& file, const std::string& content, const std::string& where);
  /// The planned file that the game would find under this name, through its search paths.
  std::string resolve(const std::string& file, const std::string& where) const;
  /// Makes what was planned and is out of date, on all cores.
  void run();
  const std::string& note(const std::string& file) const { return planned_.at(file).note; }
  /// Deletes the files of earlier runs that nothing plans any more.
  void prune();
  int filesMade() const { return filesMade_; }

 private:
  struct Entry {
    std::string fingerprint;
    std::string note;
    std::string where;
    Maker make;  ///< Empty once the file is up to date.
  };

  void saveManifest() const;

  fs::path folder_;
  std::map<std::string, Entry> earlier_;
  std::map<std::string, Entry> planned_;
  int filesMade_ = 0;
};

/// "x@2x.png" for "x.png".
fs::path doubled(const fs::path& picture);

}  // namespace bake

// The settings store in an SQLite file that survives a kill or a power cut.
#pragma once

#include <filesystem>
#include <functional>
#include <set>

#include "engine/ports/Store.h"

struct sqlite3;

namespace platform {

/// A save that fails its check is moved aside and the copy from the last good start takes its place.
/// When nothing can be written, the player is told once and the values live on in memory.
class SqliteStore : public engine::Store {
 public:
  using Notify = std::function<void(const std::string& message)>;
  static constexpr const char* kSaveFile = "save.db";
  static constexpr const char* kBackupFile = "save.backup.db";

  /// Throws std::runtime_error when another instance is using the folder.
  SqliteStore(std::filesystem::path folder, Notify notify);
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;
  ~SqliteStore() override;

  const Values& values() const override { return values_; }
  void set(const std::string& key, Value value) override;
  void commit() override;

 private:
  enum class Health : std::uint8_t { Good, Blank, Damaged, Unreachable };

  void lockFolder();
  Health open();
  Health load();
  void recover();
  void backUp();
  void loadReadOnly();
  bool execute(const std::string& sql);
  bool writeUnsaved();
  void close();
  void warnUnwritable();

  std::filesystem::path folder_;
  Notify notify_;
  int lock_ = -1;
  sqlite3* database_ = nullptr;
  Values values_;
  std::set<std::string> unsaved_;
  bool changed_ = false;
  bool warned_ = false;
};

}  // namespace platform

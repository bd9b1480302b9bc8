/*
 * Keeps the settings in memory and writes changed ones to an SQLite file in one transaction per
 * commit. The constructor locks the folder, opens and checks the save, replaces a damaged one from
 * the backup, and makes a new backup once the save has proved usable. Reads are served from
 * values_, while unsaved_ holds the keys still to be written. A null database_ means that nothing
 * can be written, and then set still works but commit does nothing.
 */
#include "platform/desktop/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// The "kind" column: the index of the value's type in `Store::Value`.
enum Kind : std::uint8_t { kBool, kInt, kString };

Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

// The text may hold zero bytes, so its length comes from SQLite. NULL becomes an empty string.
std::string textColumn(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

// SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive and unchanged until
// the statement has run.
void bindText(const Statement& statement, int index, const std::string& text) {
  sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

SqliteStore::SqliteStore(fs::path folder, Notify notify) : folder_(std::move(folder)), notify_(std::move(notify)) {
  // The lock comes first, because the steps after it may move, replace or delete files in the
  // folder.
  lockFolder();
  std::error_code ignored;
  Health health = open();
  // A save cut down to nothing looks like a new one; only the backup tells them apart.
  const bool wasEmptied = health == Health::Blank && fs::exists(folder_ / kBackupFile, ignored);
  if (health == Health::Damaged || wasEmptied) {
    recover();
    health = open();
  }
  if ((health == Health::Good || health == Health::Blank) &&
      execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
              "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")) {
    backUp();
  } else {
    // An unreachable save may still be readable. The values read stay in memory after the close
    // below.
    if (health == Health::Unreachable) loadReadOnly();
    close();
    warnUnwritable();
  }
}

SqliteStore::~SqliteStore() {
  // The database is closed before the lock goes, so that another instance cannot come in while the
  // log is being folded. Changes not yet committed are not written here.
  close();
  if (lock_ >= 0) ::close(lock_);
}

void SqliteStore::lockFolder() {
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  lock_ = ::open(folder_.c_str(), O_RDONLY | O_CLOEXEC);
  // Only a lock held elsewhere stops the game; other failures to lock are let pass. The system
  // drops the lock when the process ends, even if it is killed.
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(lock_);
    // The destructor does not run when the constructor throws, so the descriptor has to be closed
    // by hand first.
    throw std::runtime_error("another Zestmoor is already playing the save in " + folder_.string());
  }
}

SqliteStore::Health SqliteStore::open() {
  std::error_code ignored;
  const bool existed = fs::exists(folder_ / kSaveFile, ignored);
  // A save that the player deleted is a wish to start again.
  if (!existed) fs::remove(folder_ / kBackupFile, ignored);
  if (sqlite3_open((folder_ / kSaveFile).c_str(), &database_) != SQLITE_OK) return Health::Unreachable;
  // Closing must not fold the log into a file that turns out to be damaged.
  sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  execute("PRAGMA locking_mode=EXCLUSIVE");
  const Health health = load();
  if (health != Health::Damaged) sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return health;
}

SqliteStore::Health SqliteStore::load() {
  values_.clear();
  const Statement check = prepare(database_, "PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
    // The low byte is the basic error code: 779, a corrupt index, gives 11, which is
    // SQLITE_CORRUPT. Codes outside the three below say nothing about the content, so the file is
    // left in place.
    const int code = sqlite3_errcode(database_) & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ? Health::Damaged
                                                                                   : Health::Unreachable;
  }
  if (textColumn(check, 0) != "ok") return Health::Damaged;
  const Statement row = prepare(database_, "SELECT key, kind, value FROM settings");
  // In a new database there is no settings table yet, so the query cannot be prepared.
  if (!row) return Health::Blank;
  while (sqlite3_step(row.get()) == SQLITE_ROW) {
    const int kind = sqlite3_column_int(row.get(), 1);
    const int number = kind == kString ? 0 : sqlite3_column_int(row.get(), 2);
    values_[textColumn(row, 0)] = kind == kString ? Value(textColumn(row, 2))
                                  : kind == kBool ? Value(number != 0)
                                                  : Value(number);
  }
  return Health::Good;
}

void SqliteStore::recover() {
  close();
  std::error_code failed;
  const std::string save = folder_ / kSaveFile;
  std::string aside;
  // Takes the first free name, so earlier damaged saves are kept: save.db.damaged-1, then -2.
  for (int n = 1; aside.empty() || fs::exists(aside, failed); ++n) aside = save + ".damaged-" + std::to_string(n);
  // The log moves along with its file, or SQLite might apply it to the restored copy. There may be
  // no log, so only the result of the second rename counts.
  fs::rename(save + "-wal", aside + "-wal", failed);
  fs::rename(save, aside, failed);
  if (failed) return;
  const bool restored = fs::copy_file(folder_ / kBackupFile, save, failed);
  notify_(std::string("The saved game was damaged and has been set aside. ") +
          (restored ? "You are back at the last good start." : "A new game begins."));
}

void SqliteStore::backUp() {
  std::error_code ignored;
  const std::string draft = folder_ / (std::string(kBackupFile) + ".new");
  // VACUUM INTO refuses a file that already has content, such as a draft left by an interrupted
  // run.
  fs::remove(draft, ignored);
  const Statement copy = prepare(database_, "VACUUM INTO ?");
  bindText(copy, 1, draft);
  if (sqlite3_step(copy.get()) != SQLITE_DONE) return;
  const int file = ::open(draft.c_str(), O_RDONLY | O_CLOEXEC);
  // The draft reaches the disk before it takes the backup's name, so the old backup stays in place
  // until a complete new one can replace it.
  if (fsync(file) == 0) fs::rename(draft, folder_ / kBackupFile, ignored);
  ::close(file);
}

// Writes each byte of the path as %xx, so "/a" becomes "%2f%61" and a '?' or '#' in a folder's
// name is not read as part of the URI.
void SqliteStore::loadReadOnly() {
  close();
  // SQLite cannot open a logged file where it cannot write, but it can read it as one that never changes.
  std::string uri = "file:";
  for (const unsigned char c : (folder_ / kSaveFile).string()) {
    uri += {'%', "0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
  }
  uri += "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &database_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) load();
}

void SqliteStore::set(const std::string& key, Value value) {
  if (const auto old = values_.find(key); old != values_.end() && old->second == value) return;
  values_[key] = std::move(value);
  unsaved_.insert(key);
  changed_ = true;
}

void SqliteStore::commit() {
  // The flag is cleared even if the write then fails, so a full disk is tried again only after
  // another value changes.
  if (!std::exchange(changed_, false) || !database_) return;
  if (execute("BEGIN IMMEDIATE") && writeUnsaved() && execute("COMMIT")) {
    unsaved_.clear();
  } else {
    execute("ROLLBACK");  // The keys stay unsaved, and go with the next change.
    warnUnwritable();
  }
}

bool SqliteStore::writeUnsaved() {
  const Statement insert = prepare(database_, "INSERT OR REPLACE INTO settings VALUES(?, ?, ?)");
  for (const std::string& key : unsaved_) {
    // The key is sure to be there, since set puts it into both collections and nothing removes
    // single values.
    const Value& value = values_.at(key);
    // A statement that has run must be reset before new values can be bound.
    sqlite3_reset(insert.get());
    bindText(insert, 1, key);
    sqlite3_bind_int(insert.get(), 2, static_cast<int>(value.index()));
    if (value.index() == kString) {
      bindText(insert, 3, std::get<kString>(value));
    } else {
      sqlite3_bind_int(insert.get(), 3, value.index() == kBool ? std::get<kBool>(value) : std::get<kInt>(value));
    }
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
  }
  return true;
}

bool SqliteStore::execute(const std::string& sql) {
  return sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteStore::close() {
  // Setting the handle to null makes a second close harmless. Statements must be gone by now, or
  // SQLite refuses to close.
  sqlite3_close(std::exchange(database_, nullptr));
}

void SqliteStore::warnUnwritable() {
  if (std::exchange(warned_, true)) return;
  notify_("The game cannot be saved in " + folder_.string() +
          " (is the disk full, or the folder read-only?). You can play on, but progress may be lost.");
}

}  // namespace platform

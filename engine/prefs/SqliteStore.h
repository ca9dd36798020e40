#pragma once
// KeyValueStore in an SQLite file (desktop builds only).
//
// One table, prefs(key TEXT PRIMARY KEY, kind INTEGER, int_value, float_value, text_value).
// Every write is its own committed transaction, bound through statements prepared once for
// the life of the store (keys and values are always parameters, never SQL text). A write
// that returned true survives a crash or kill of the program: the journal is a write-ahead
// log with synchronous=NORMAL, so a commit is in the operating system's hands before the
// call returns. A power cut may lose the last commits (never the file's consistency); that
// is the price of thousands of writes per second instead of one disk sync per write.
// Reads come from a copy in memory that is loaded at open and changed only after the file
// accepted the change.
//
// Open() is what the program uses: a file that cannot be opened or is damaged is renamed to
// "<name>.corrupt-<n>" (never deleted, its journal files moved along) and a fresh store is
// made; when no file store can be had at all, a MemoryStore is returned. Both are logged.
// A file that is locked by another running program or read-only, or a device that fails or is
// full, leaves the file where it is (memory store, error logged).
//
// Leaves out: sharing one file between running programs, migrations of the table, batching.

#include <memory>
#include <string>

#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public KeyValueStore {
 public:
  enum class OpenProblem {
    None,
    Missing,      // no file there and none can be made (folder absent or not writable)
    Damaged,      // no usable store: not SQLite, fails quick_check, another table layout, cannot be opened
    Locked,       // another program holds the file
    ReadOnly,     // the file may be read but not written
    Unavailable,  // the device failed or is full: not the file's fault
  };

  // The store at `path` (recovering as described above); never null.
  static std::unique_ptr<KeyValueStore> Open(const std::string& path);
  // The store at the default place: DataFolder::FileIn(kPrefsFileName).
  static std::unique_ptr<KeyValueStore> OpenDefault();
  // Exactly this file, without recovery; null with the reason when it is not usable.
  static std::unique_ptr<SqliteStore> TryOpen(const std::string& path, OpenProblem* problem = nullptr);
  // Renames the file (and its journal files) to the first free "<path>.corrupt-<n>", n from 1.
  // Returns the new name, or empty when the file could not be moved.
  static std::string SetAside(const std::string& path);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool HasKey(std::string_view key) const override;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  const std::string& Path() const { return path_; }

 private:
  struct Statements;
  enum class Kind { Int = 1, Float = 2, Text = 3 };

  SqliteStore(std::string path, sqlite3* db);
  OpenProblem Prepare();
  OpenProblem LoadCache();
  // Runs the prepared upsert with the bound value columns; `bindValue` binds column 3, 4 or 5.
  template <class BindValue>
  bool Write(std::string_view key, Kind kind, BindValue bindValue);
  bool Run(sqlite3_stmt* statement, std::string_view key, const char* what);
  void LogFailure(const char* what) const;

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  MemoryStore cache_;
};

}  // namespace engine

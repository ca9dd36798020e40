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
// Open() is what the program uses, and it never stops the game:
//   - a file that is really damaged (not SQLite, fails its integrity check, another
//     program's tables) is renamed to "<name>.corrupt-<n>" (never deleted, its journal files
//     moved along) and a fresh store is made in its place;
//   - a file locked by another running program (whatever its journal mode) or read-only is
//     left untouched: the run plays on a MemoryStore holding the progress read from the file
//     when it can be read;
//   - a file this user may not read, a path that is no file (a folder, a link to nothing, a
//     device) and a device that fails or is full leave everything where it is (MemoryStore).
// Each case is said once, as an error line naming the path.
// A write that finds the file taken by another program after the open switches the run to
// memory (said once), so no later write waits on it.
//
// One game at a time: the store holds an advisory lock on "<file>.lock" beside the real file
// (through a link: beside its target) for its life; the kernel drops it when the program ends
// in any way. A second game finds it held, says so and plays on memory with the progress read.
//
// A full device ("no space left on device", said once) costs nothing: the progress read and
// every later change stay in memory, and the changes not yet in the file are written by the
// next write or Flush() that finds space again (at a level's end, at quit, at close). A store
// opened on a full device reads its progress without writing and opens the file for writing
// the same way once there is space. The write-ahead log is folded back into the file every
// kCheckpointPages pages and by Flush(), and cut back to its size limit after.
//
// A file replaced under the running store (another file renamed over its path: the device
// and inode behind the path change) is noticed by the next write: the store closes its
// connection, removes the old log that lies beside the new file, says it once and plays on
// memory, leaving the new file as it came.
//
// Leaves out: sharing one file between running programs, migrations of the table, batching.

#include <memory>
#include <set>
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
    Damaged,      // not SQLite, fails quick_check, or another program's table layout
    Locked,       // another program holds the file's write lock (or every lock)
    ReadOnly,     // the file may be read but not written
    Unreadable,   // the file or a folder above it refuses this user (permission)
    NotAFile,     // the path is a folder, a link to nothing, a device: see CheckPath
    Unavailable,  // the device failed or is full: not the file's fault
    HeldByAnotherGame,  // another running game holds the lock beside the file
  };

  // Pages of write-ahead log (4 KiB each) after which a commit folds it back into the file.
  static constexpr int kCheckpointPages = 32;

  // The store at `path` (recovering as described above); never null.
  static std::unique_ptr<KeyValueStore> Open(const std::string& path);
  // The store at the default place: DataFolder::FileIn(kPrefsFileName).
  static std::unique_ptr<KeyValueStore> OpenDefault();
  // Exactly this file, without recovery; null with the reason when it is not usable.
  static std::unique_ptr<SqliteStore> TryOpen(const std::string& path, OpenProblem* problem = nullptr);
  // Renames the file (and its journal files) to the first free "<path>.corrupt-<n>", n from 1.
  // Returns the new name, or empty when nothing was moved (also when it is no regular file).
  static std::string SetAside(const std::string& path);
  // Why no store can live at `path` ("is a folder, not a file"), or empty when one can: a
  // regular file or a link to one, or nothing yet. A file this user may not read passes (Open
  // reports it and plays on memory). For a program that refuses such a path outright.
  static std::string CheckPath(const std::string& path);
  // A copy of the rows of the store file at `path`, read through a read-only connection so
  // that nothing is made, moved or written; null with the reason when the file is missing,
  // no store (Damaged: not SQLite, another program's tables, no table of ours) or unreadable.
  static std::unique_ptr<MemoryStore> ReadCopy(const std::string& path, OpenProblem* problem = nullptr);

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
  bool ListContents(StoredValues& out) const override { return cache_.ListContents(out); }

  void Flush() override;
  bool InMemoryOnly() const override { return memoryOnly_; }

  const std::string& Path() const { return path_; }
  // Keys changed since the last write the file accepted (a full device); empty normally.
  std::size_t PendingCount() const { return pending_.size() + (pendingDeleteAll_ ? 1 : 0); }

 private:
  struct Statements;
  enum class Kind { Int = 1, Float = 2, Text = 3 };

  // An opened connection and what the checks found; `store` is set whenever SQLite opened the
  // file, with the rows read when the checks got that far (`progressRead`).
  struct Attempt {
    std::unique_ptr<SqliteStore> store;
    OpenProblem problem = OpenProblem::None;
    bool progressRead = false;
    bool noSpace = false;  // what failed, failed for want of space on the device
  };
  static Attempt Begin(const std::string& path);
  static std::unique_ptr<KeyValueStore> OnMemory(Attempt attempt, const std::string& path);
  static std::unique_ptr<KeyValueStore> OnFullDevice(std::unique_ptr<SqliteStore> store);
  static std::unique_ptr<MemoryStore> ReadRows(const std::string& path, OpenProblem& problem);

  SqliteStore(std::string path, sqlite3* db);
  OpenProblem Prepare(bool& progressRead);
  OpenProblem CheckContents(bool& hasTable);
  OpenProblem TakeWriteLock();
  OpenProblem MakeReady();
  OpenProblem LoadCache();
  // Runs the prepared upsert with the bound value columns; `bindValue` binds column 3, 4 or 5.
  template <class BindValue>
  bool Write(std::string_view key, Kind kind, BindValue bindValue);
  bool Run(sqlite3_stmt* statement, std::string_view key, const char* what);
  // Whether a failed step `rc` moved the run to memory (the file taken by another program).
  bool MovedToMemory(int rc);
  void LogFailure(const char* what) const;
  // Whether the step result `rc` means the device is full; says so once and keeps `key`
  // (empty: every key) for a later write.
  bool KeptForLater(int rc, std::string_view key);
  // Writes the kept changes in one transaction (reopening the file first when the store was
  // opened on a full device); whether nothing is kept any more.
  bool WritePending();
  bool ReopenForWriting();
  // Whether another file now lies at the path; on the first sight, leaves the file to it.
  bool Replaced();
  void CloseConnection();
  void Checkpoint();

  struct Identity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const Identity&) const = default;
  };
  static Identity IdentityOf(const std::string& path);

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  MemoryStore cache_;
  bool memoryOnly_ = false;  // after another program took the file: writes reach cache_ only
  int lockFd_ = -1;          // the open "<file>.lock" holding the game's lock, or -1
  Identity identity_;        // of the file the connection opened
  std::set<std::string, std::less<>> pending_;  // keys whose cache_ value the file lacks
  bool pendingDeleteAll_ = false;               // a DeleteAll the file lacks (before pending_)
  bool noSpaceSaid_ = false;
};

}  // namespace engine

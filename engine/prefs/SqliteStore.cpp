// The SQLite file store: opening with checks, setting damaged files aside, written-through cache
// (see SqliteStore.h for what it offers and leaves out).
#include "engine/prefs/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/StoreFile.h"

namespace engine {

namespace {

// Long enough to ride out another program's short write, short enough not to stall a frame much.
constexpr int kBusyTimeoutMilliseconds = 500;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "int_value INTEGER, float_value REAL, text_value TEXT)";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs (key, kind, int_value, float_value, text_value) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, kind, int_value, float_value, text_value FROM prefs";
// Anything but the table and the index SQLite keeps for its primary key is another program's.
constexpr const char* kForeignObjects =
    "SELECT count(*) FROM sqlite_master WHERE name NOT IN ('prefs', 'sqlite_autoindex_prefs_1')";
constexpr const char* kColumnsOfPrefs =
    "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') ORDER BY cid)";
constexpr const char* kOwnColumns = "key,kind,int_value,float_value,text_value";

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPointer = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

void CreateParentFolders(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) DataFolder::CreateFolders(path.substr(0, slash + 1));
}

bool IsNoSpace(int resultCode, sqlite3* db) {
  if ((resultCode & 0xff) == SQLITE_FULL) return true;
  return db && (resultCode & 0xff) == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC;
}

// Takes the one-game lock beside the store file into `fd`. False when another game holds it;
// true (with `fd` -1) when no lock file can be made there, which leaves the open as it was.
bool TakeGameLock(const std::string& path, int& fd) {
  fd = ::open((ResolvedStorePath(path) + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  bool held = errno == EWOULDBLOCK;
  ::close(fd);
  fd = -1;
  return !held;
}

void RemoveIfRegular(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
}

bool IsLockCode(int resultCode) { return (resultCode & 0xff) == SQLITE_BUSY || (resultCode & 0xff) == SQLITE_LOCKED; }

// Only what SQLite finds wrong inside the file makes it damaged (the table layout is checked
// on its own); a file that cannot be opened, a full disk or a failing device is not the
// file's fault and leaves it where it is.
SqliteStore::OpenProblem ProblemOf(int resultCode) {
  if (IsLockCode(resultCode)) return SqliteStore::OpenProblem::Locked;
  switch (resultCode & 0xff) {
    case SQLITE_READONLY: return SqliteStore::OpenProblem::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return SqliteStore::OpenProblem::Damaged;
    case SQLITE_PERM:
    case SQLITE_AUTH: return SqliteStore::OpenProblem::Unreadable;
    default: return SqliteStore::OpenProblem::Unavailable;
  }
}

int PrepareStatement(sqlite3* db, const char* sql, StatementPointer* out) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  out->reset(statement);
  return rc;
}

// Runs a statement that yields one text row (a pragma); `text` receives that row's first column.
int QueryText(sqlite3* db, const char* sql, std::string* text) {
  StatementPointer statement;
  int rc = PrepareStatement(db, sql, &statement);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
  const unsigned char* value = sqlite3_column_text(statement.get(), 0);
  *text = value ? reinterpret_cast<const char*>(value) : "";
  return SQLITE_OK;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // The statement runs and is reset before the call that bound it returns: no copy needed.
  sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : std::string();
}

// A read-only connection to a file in write-ahead-log mode makes the log and its index
// beside the file. Without a log file every commit is in the file itself, so it is read as
// immutable (nothing is made); with one (another program has the file open, or crashed) the
// log is read through the files already there.
std::string ReadOnlyUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  std::error_code ignored;
  // SQLite keeps the log beside the file a link leads to.
  bool hasLog = std::filesystem::exists(ResolvedStorePath(path) + "-wal", ignored);
  return uri + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
}

// The one line said when a run plays on memory; `reason` is the path's problem for NotAFile.
std::string MemoryRunText(SqliteStore::OpenProblem problem, bool progressRead, const std::string& reason) {
  using Problem = SqliteStore::OpenProblem;
  const char* progress = progressRead ? ", saved progress loaded" : ", saved progress cannot be read now";
  const char* notSaved = "; this run's progress will not be saved: ";
  switch (problem) {
    case Problem::Locked: return std::string("Preference store file is in use by another program") + progress + notSaved;
    case Problem::ReadOnly: return std::string("Preference store file is read-only") + progress + notSaved;
    case Problem::Unreadable:
      return std::string("Preference store file cannot be read (permission denied), left as it is") + notSaved;
    case Problem::NotAFile: return "Preference store path " + reason + ", left as it is" + notSaved;
    case Problem::Damaged:
      return std::string("Preference store file damaged and cannot be set aside, left as it is") + notSaved;
    case Problem::HeldByAnotherGame:
      return std::string("Preference store file is held by another running game") + progress + notSaved;
    default: return "Preference store unavailable, preferences kept in memory only: ";
  }
}

}  // namespace

struct SqliteStore::Statements {
  StatementPointer upsert;
  StatementPointer deleteKey;
  StatementPointer deleteAll;
};

SqliteStore::SqliteStore(std::string path, sqlite3* db)
    : path_(std::move(path)), db_(db), statements_(std::make_unique<Statements>()) {}

SqliteStore::~SqliteStore() {
  if (!memoryOnly_ && !Replaced() && !WritePending()) {
    Log::Error("Preference store file still has no space: " + std::to_string(PendingCount()) +
               " changes of this run were not saved: " + path_);
  }
  // The last connection to close folds the write-ahead log back into the file.
  CloseConnection();
  if (lockFd_ >= 0) ::close(lockFd_);
}

void SqliteStore::CloseConnection() {
  statements_->upsert.reset();
  statements_->deleteKey.reset();
  statements_->deleteAll.reset();
  sqlite3_close(db_);
  db_ = nullptr;
}

SqliteStore::Identity SqliteStore::IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path) {
  Attempt attempt = Begin(path);
  if (attempt.problem == OpenProblem::None) return std::move(attempt.store);
  if (attempt.problem == OpenProblem::Damaged) {
    attempt.store.reset();  // closed before its file moves
    std::string aside = SetAside(path);
    if (aside.empty()) return OnMemory(std::move(attempt), path);
    Log::Warning("Preference store file damaged, set aside as " + aside + ": " + path);
    attempt = Begin(path);
    if (attempt.problem == OpenProblem::None) return std::move(attempt.store);
  }
  if (attempt.problem == OpenProblem::Unavailable && attempt.noSpace && attempt.store) {
    if (std::unique_ptr<KeyValueStore> waiting = OnFullDevice(std::move(attempt.store))) return waiting;
    attempt.problem = OpenProblem::Unavailable;
  }
  return OnMemory(std::move(attempt), path);
}

// The store keeps its lock and plays on the progress read without writing, and opens the
// file for writing at the first write or Flush that finds space.
std::unique_ptr<KeyValueStore> SqliteStore::OnFullDevice(std::unique_ptr<SqliteStore> store) {
  store->CloseConnection();
  OpenProblem problem = OpenProblem::None;
  std::unique_ptr<MemoryStore> copy = ReadRows(store->path_, problem);
  if (!copy) return nullptr;
  store->cache_ = std::move(*copy);
  store->noSpaceSaid_ = true;
  Log::Error("Preference store file cannot be written: no space left on device; saved progress loaded, this run's "
             "progress is kept in memory and written when there is space: " + store->path_);
  return store;
}

std::unique_ptr<KeyValueStore> SqliteStore::OnMemory(Attempt attempt, const std::string& path) {
  auto memory = std::make_unique<MemoryStore>();
  bool loaded = attempt.progressRead && attempt.store;
  if (loaded) *memory = std::move(attempt.store->cache_);
  if (!loaded && attempt.problem == OpenProblem::HeldByAnotherGame) {
    OpenProblem ignored = OpenProblem::None;
    std::unique_ptr<MemoryStore> copy = ReadRows(path, ignored);
    loaded = copy != nullptr;
    if (loaded) *memory = std::move(*copy);
  }
  Log::Error(MemoryRunText(attempt.problem, loaded, CheckPath(path)) + path);
  return memory;
}

std::unique_ptr<KeyValueStore> SqliteStore::OpenDefault() {
  std::string path = DataFolder::FileIn(DataFolder::kPrefsFileName);
  if (path.empty()) {
    Log::Error("Preference store unavailable, preferences kept in memory only: no data folder");
    return std::make_unique<MemoryStore>();
  }
  return Open(path);
}

std::unique_ptr<SqliteStore> SqliteStore::TryOpen(const std::string& path, OpenProblem* problem) {
  Attempt attempt = Begin(path);
  if (problem) *problem = attempt.problem;
  return attempt.problem == OpenProblem::None ? std::move(attempt.store) : nullptr;
}

SqliteStore::Attempt SqliteStore::Begin(const std::string& path) {
  StoreFile file = StoreFile::Inspect(path);
  if (!file.Problem().empty()) return {nullptr, OpenProblem::NotAFile};
  if (file.kind == StoreFileKind::Unreadable) return {nullptr, OpenProblem::Unreadable};
  bool existed = file.kind != StoreFileKind::Absent;
  if (existed && !LooksLikeSqlite(path)) return {nullptr, OpenProblem::Damaged};
  if (!existed) CreateParentFolders(path);
  int lock = -1;
  if (!TakeGameLock(path, lock)) return {nullptr, OpenProblem::HeldByAnotherGame};
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    if (lock >= 0) ::close(lock);
    return {nullptr, existed ? ProblemOf(rc) : OpenProblem::Missing};
  }
  Attempt attempt{std::unique_ptr<SqliteStore>(new SqliteStore(path, db))};
  attempt.store->lockFd_ = lock;
  attempt.problem = attempt.store->Prepare(attempt.progressRead);
  // SQLite makes a new file at its first write, in Prepare.
  attempt.store->identity_ = IdentityOf(path);
  attempt.noSpace = attempt.problem != OpenProblem::None && IsNoSpace(sqlite3_errcode(db), db);
  // A file made a moment ago is never set aside: whatever failed, failed in making it.
  if (!existed && attempt.problem == OpenProblem::Damaged) attempt.problem = OpenProblem::Missing;
  return attempt;
}

std::unique_ptr<MemoryStore> SqliteStore::ReadCopy(const std::string& path, OpenProblem* problem) {
  OpenProblem found = OpenProblem::None;
  std::unique_ptr<MemoryStore> copy = ReadRows(path, found);
  if (problem) *problem = found;
  return found == OpenProblem::None ? std::move(copy) : nullptr;
}

std::unique_ptr<MemoryStore> SqliteStore::ReadRows(const std::string& path, OpenProblem& problem) {
  StoreFile file = StoreFile::Inspect(path);
  if (!file.Problem().empty()) problem = OpenProblem::NotAFile;
  else if (file.kind == StoreFileKind::Absent) problem = OpenProblem::Missing;
  else if (file.kind == StoreFileKind::Unreadable) problem = OpenProblem::Unreadable;
  else if (!LooksLikeSqlite(path)) problem = OpenProblem::Damaged;
  if (problem != OpenProblem::None) return nullptr;
  // An empty file is a new store, to a reader as to the game.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && info.st_size == 0) return std::make_unique<MemoryStore>();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(ReadOnlyUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    problem = ProblemOf(rc);
    return nullptr;
  }
  SqliteStore reader(path, db);
  reader.memoryOnly_ = true;  // a reader writes nothing, now or when it closes
  sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
  bool hasTable = false;
  problem = reader.CheckContents(hasTable);
  if (problem == OpenProblem::None && !hasTable) problem = OpenProblem::Damaged;
  if (problem == OpenProblem::None) problem = reader.LoadCache();
  return problem == OpenProblem::None ? std::make_unique<MemoryStore>(std::move(reader.cache_)) : nullptr;
}

std::string SqliteStore::SetAside(const std::string& path) { return SetStoreFileAside(path); }

std::string SqliteStore::CheckPath(const std::string& path) { return StoreFile::Inspect(path).Problem(); }

// Reading comes first, so a file another program holds or this user may not write still
// gives its progress; nothing is written before the write lock has been had once.
SqliteStore::OpenProblem SqliteStore::Prepare(bool& progressRead) {
  bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
  sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
  bool hasTable = false;
  OpenProblem found = CheckContents(hasTable);
  if (found == OpenProblem::None && hasTable) found = LoadCache();
  if (found != OpenProblem::None) return found;
  progressRead = true;
  if (readOnly) return OpenProblem::ReadOnly;
  found = TakeWriteLock();
  return found == OpenProblem::None ? MakeReady() : found;
}

SqliteStore::OpenProblem SqliteStore::CheckContents(bool& hasTable) {
  std::string check;
  int rc = QueryText(db_, "PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  if (check != "ok") return OpenProblem::Damaged;
  std::string foreign;
  std::string columns;
  rc = QueryText(db_, kForeignObjects, &foreign);
  if (rc == SQLITE_OK) rc = QueryText(db_, kColumnsOfPrefs, &columns);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  hasTable = !columns.empty();
  // Another program's database is set aside exactly as it was, before anything is written.
  if (foreign != "0" || (hasTable && columns != kOwnColumns)) return OpenProblem::Damaged;
  return OpenProblem::None;
}

// BEGIN IMMEDIATE takes the write lock in either journal mode; in write-ahead-log mode another
// program's transaction leaves reads free, so without this a held file would look fine and
// fail every write.
SqliteStore::OpenProblem SqliteStore::TakeWriteLock() {
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? OpenProblem::None : ProblemOf(rc);
}

SqliteStore::OpenProblem SqliteStore::MakeReady() {
  int rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = PrepareStatement(db_, kUpsert, &statements_->upsert);
  if (rc == SQLITE_OK) rc = PrepareStatement(db_, kDeleteKey, &statements_->deleteKey);
  if (rc == SQLITE_OK) rc = PrepareStatement(db_, kDeleteAll, &statements_->deleteAll);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  std::string mode;
  rc = QueryText(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  if (mode != "wal") Log::Warning("Preference store runs without a write-ahead log: " + path_);
  // A small log, folded back often and cut back after, whatever a long session writes.
  rc = sqlite3_exec(db_, ("PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages)).c_str(), nullptr, nullptr,
                    nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA journal_size_limit=131072", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  // With a write-ahead log, NORMAL keeps every commit across a crash of the program.
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? OpenProblem::None : ProblemOf(rc);
}

SqliteStore::OpenProblem SqliteStore::LoadCache() {
  StatementPointer select;
  int rc = PrepareStatement(db_, kSelectAll, &select);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  sqlite3_stmt* row = select.get();
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    std::string key = ColumnText(row, 0);
    switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
      case Kind::Int: {
        sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
          cache_.SetInt(key, static_cast<std::int32_t>(value));
        }
        break;
      }
      case Kind::Float:
        // SQLite stores a NaN as NULL; nothing else writes NULL into a float row.
        cache_.SetFloat(key, sqlite3_column_type(row, 3) == SQLITE_NULL
                                 ? std::numeric_limits<float>::quiet_NaN()
                                 : static_cast<float>(sqlite3_column_double(row, 3)));
        break;
      case Kind::Text:
        cache_.SetString(key, ColumnText(row, 4));
        break;
    }
  }
  return rc == SQLITE_DONE ? OpenProblem::None : ProblemOf(rc);
}

void SqliteStore::LogFailure(const char* what) const {
  Log::Warning(std::string("Preference store ") + what + " failed: " + path_ + " (" + sqlite3_errmsg(db_) + ")");
}

bool SqliteStore::MovedToMemory(int rc) {
  if (!IsLockCode(rc)) return false;
  if (!memoryOnly_) {
    Log::Error("Preference store file taken by another program while in use; this run's progress from now on "
               "will not be saved: " + path_);
  }
  memoryOnly_ = true;
  return true;
}

bool SqliteStore::KeptForLater(int rc, std::string_view key) {
  if (!IsNoSpace(rc, db_)) return false;
  if (!noSpaceSaid_) {
    Log::Error("Preference store file cannot be written: no space left on device; this run's progress is kept in "
               "memory and written when there is space: " + path_);
  }
  noSpaceSaid_ = true;
  if (key.empty()) {
    pendingDeleteAll_ = true;
    pending_.clear();
  } else {
    pending_.emplace(key);
  }
  return true;
}

bool SqliteStore::Replaced() {
  if (memoryOnly_) return true;
  if (IdentityOf(path_) == identity_) return false;
  Log::Error("Preference store file was replaced or removed while in use; the file there now is left as it is and "
             "this run's progress from now on will not be saved: " + path_);
  // SQLite leaves the log of a moved file where it was: beside the new file it would be
  // read as the new file's own.
  CloseConnection();
  const std::string real = ResolvedStorePath(path_);
  RemoveIfRegular(real + "-wal");
  RemoveIfRegular(real + "-shm");
  memoryOnly_ = true;
  pending_.clear();
  pendingDeleteAll_ = false;
  return true;
}

bool SqliteStore::ReopenForWriting() {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  db_ = db;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
    bool hasTable = false;
    if (CheckContents(hasTable) == OpenProblem::None && TakeWriteLock() == OpenProblem::None &&
        MakeReady() == OpenProblem::None) {
      if (identity_ == Identity{}) identity_ = IdentityOf(path_);
      // What the file held is in cache_ already, with this run's changes over it.
      pendingDeleteAll_ = true;
      for (const auto& [key, value] : cache_.Values()) pending_.insert(key);
      return true;
    }
  }
  CloseConnection();
  return false;
}

namespace {

void BindStoredValue(sqlite3_stmt* upsert, const MemoryStore::Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(upsert, 2, 1);
    sqlite3_bind_int(upsert, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert, 2, 2);
    sqlite3_bind_double(upsert, 4, *f);
  } else {
    sqlite3_bind_int(upsert, 2, 3);
    BindText(upsert, 5, std::get<std::string>(value));
  }
}

bool StepOnce(sqlite3_stmt* statement) {
  bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

}  // namespace

bool SqliteStore::WritePending() {
  if (pending_.empty() && !pendingDeleteAll_ && db_) return true;
  if (!db_ && !ReopenForWriting()) return false;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool written = !pendingDeleteAll_ || StepOnce(statements_->deleteAll.get());
  for (auto key = pending_.begin(); written && key != pending_.end(); ++key) {
    auto stored = cache_.Values().find(*key);
    sqlite3_stmt* statement = stored == cache_.Values().end() ? statements_->deleteKey.get() : statements_->upsert.get();
    BindText(statement, 1, *key);
    if (stored != cache_.Values().end()) BindStoredValue(statement, stored->second);
    written = StepOnce(statement);
  }
  if (written) written = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!written) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  Log::Info("Preference store file written again, the device has space: " + path_);
  return true;
}

void SqliteStore::Checkpoint() {
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void SqliteStore::Flush() {
  if (Replaced() || !WritePending()) return;
  Checkpoint();
}

bool SqliteStore::Run(sqlite3_stmt* statement, std::string_view key, const char* what) {
  if (memoryOnly_) return true;
  BindText(statement, 1, key);
  int rc = sqlite3_step(statement);
  bool done = rc == SQLITE_DONE || MovedToMemory(rc) || KeptForLater(rc, key);
  if (!done) LogFailure(what);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

template <class BindValue>
bool SqliteStore::Write(std::string_view key, Kind kind, BindValue bindValue) {
  if (Replaced()) return true;
  if (!WritePending()) {
    pending_.emplace(key);
    return true;
  }
  sqlite3_stmt* upsert = statements_->upsert.get();
  sqlite3_bind_int(upsert, 2, static_cast<int>(kind));
  bindValue(upsert);
  return Run(upsert, key, "write");
}

bool SqliteStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

std::int32_t SqliteStore::GetInt(std::string_view key, std::int32_t fallback) const {
  return cache_.GetInt(key, fallback);
}

float SqliteStore::GetFloat(std::string_view key, float fallback) const { return cache_.GetFloat(key, fallback); }

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) const {
  return cache_.GetString(key, fallback);
}

bool SqliteStore::SetInt(std::string_view key, std::int32_t value) {
  if (!Write(key, Kind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); })) return false;
  return cache_.SetInt(key, value);
}

bool SqliteStore::SetFloat(std::string_view key, float value) {
  if (!Write(key, Kind::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 4, value); })) return false;
  return cache_.SetFloat(key, value);
}

bool SqliteStore::SetString(std::string_view key, std::string_view value) {
  if (!Write(key, Kind::Text, [value](sqlite3_stmt* s) { BindText(s, 5, value); })) return false;
  return cache_.SetString(key, value);
}

void SqliteStore::DeleteKey(std::string_view key) {
  if (Replaced()) {
    cache_.DeleteKey(key);
    return;
  }
  if (!WritePending()) {
    pending_.emplace(key);
    cache_.DeleteKey(key);
    return;
  }
  if (Run(statements_->deleteKey.get(), key, "delete")) cache_.DeleteKey(key);
}

void SqliteStore::DeleteAll() {
  if (!Replaced() && !WritePending()) {
    KeptForLater(SQLITE_FULL, "");
  } else if (!memoryOnly_) {
    sqlite3_stmt* statement = statements_->deleteAll.get();
    int rc = sqlite3_step(statement);
    bool done = rc == SQLITE_DONE || MovedToMemory(rc) || KeptForLater(rc, "");
    if (!done) LogFailure("delete");
    sqlite3_reset(statement);
    if (!done) return;
  }
  cache_.DeleteAll();
}

}  // namespace engine

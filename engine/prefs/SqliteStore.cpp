// The SQLite file store: opening with checks, setting damaged files aside, written-through cache
// (see SqliteStore.h for what it offers and leaves out).
#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"

namespace engine {

namespace {

// Long enough to ride out another program's short write, short enough not to stall a frame much.
constexpr int kBusyTimeoutMilliseconds = 500;
constexpr int kMaximumSetAsideNumber = 100000;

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

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPointer = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// An empty file is an empty database; anything else must start with the SQLite header. Checked
// before SQLite opens the file, which could otherwise reset a journal lying beside it.
bool LooksLikeSqlite(const std::string& path) {
  static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return true;  // SQLite reports why it cannot be opened
  char start[sizeof kHeader] = {};
  std::size_t read = std::fread(start, 1, sizeof start, file);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return true;
  return read == 0 || (read == sizeof start && std::memcmp(start, kHeader, sizeof start) == 0);
}

void CreateParentFolders(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) DataFolder::CreateFolders(path.substr(0, slash + 1));
}

// Only a file that is not a usable store is set aside; a full disk or a failing device is not
// the file's fault and leaves it where it is.
SqliteStore::OpenProblem ProblemOf(int resultCode) {
  switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return SqliteStore::OpenProblem::Locked;
    case SQLITE_READONLY: return SqliteStore::OpenProblem::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_ERROR:  // the table has another layout
      return SqliteStore::OpenProblem::Damaged;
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

const char* FallbackText(SqliteStore::OpenProblem problem) {
  switch (problem) {
    case SqliteStore::OpenProblem::Locked:
      return "Preference store file is in use by another program, preferences kept in memory only: ";
    case SqliteStore::OpenProblem::ReadOnly:
      return "Preference store file is read-only, preferences kept in memory only: ";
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
  statements_.reset();
  // The last connection to close folds the write-ahead log back into the file.
  sqlite3_close(db_);
}

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path) {
  OpenProblem problem = OpenProblem::None;
  if (auto store = TryOpen(path, &problem)) return store;
  if (problem == OpenProblem::Damaged) {
    std::string aside = SetAside(path);
    if (aside.empty()) {
      Log::Error("Preference store file damaged and cannot be set aside: " + path);
    } else {
      Log::Warning("Preference store file damaged, set aside as " + aside + ": " + path);
      if (auto store = TryOpen(path, &problem)) return store;
    }
  }
  Log::Error(FallbackText(problem) + path);
  return std::make_unique<MemoryStore>();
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
  OpenProblem ignored = OpenProblem::None;
  OpenProblem& result = problem ? *problem : ignored;
  bool existed = Exists(path);
  if (existed && !LooksLikeSqlite(path)) {
    result = OpenProblem::Damaged;
    return nullptr;
  }
  if (!existed) CreateParentFolders(path);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    result = existed ? ProblemOf(rc) : OpenProblem::Missing;
    return nullptr;
  }
  std::unique_ptr<SqliteStore> store(new SqliteStore(path, db));
  result = store->Prepare();
  if (result == OpenProblem::None) return store;
  if (!existed && result == OpenProblem::Damaged) result = OpenProblem::Missing;
  return nullptr;
}

std::string SqliteStore::SetAside(const std::string& path) {
  static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
  std::string aside;
  for (int n = 1; n <= kMaximumSetAsideNumber && aside.empty(); ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    if (!Exists(candidate)) aside = candidate;
  }
  if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) return {};
  // A journal left beside a fresh file would be replayed into it: it goes with its file.
  for (const char* suffix : kCompanions) {
    std::string from = path + suffix;
    if (Exists(from) && std::rename(from.c_str(), (aside + suffix).c_str()) != 0) return {};
  }
  return aside;
}

SqliteStore::OpenProblem SqliteStore::Prepare() {
  if (sqlite3_db_readonly(db_, "main") == 1) return OpenProblem::ReadOnly;
  sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
  std::string check;
  int rc = QueryText(db_, "PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  if (check != "ok") return OpenProblem::Damaged;
  // The table and its statements are checked before the journal mode changes, so a file that
  // turns out to be someone else's database is set aside exactly as it was.
  rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = PrepareStatement(db_, kUpsert, &statements_->upsert);
  if (rc == SQLITE_OK) rc = PrepareStatement(db_, kDeleteKey, &statements_->deleteKey);
  if (rc == SQLITE_OK) rc = PrepareStatement(db_, kDeleteAll, &statements_->deleteAll);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  OpenProblem loaded = LoadCache();
  if (loaded != OpenProblem::None) return loaded;
  std::string mode;
  rc = QueryText(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK) return ProblemOf(rc);
  if (mode != "wal") Log::Warning("Preference store runs without a write-ahead log: " + path_);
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

bool SqliteStore::Run(sqlite3_stmt* statement, std::string_view key, const char* what) {
  BindText(statement, 1, key);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) LogFailure(what);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

template <class BindValue>
bool SqliteStore::Write(std::string_view key, Kind kind, BindValue bindValue) {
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
  if (Run(statements_->deleteKey.get(), key, "delete")) cache_.DeleteKey(key);
}

void SqliteStore::DeleteAll() {
  sqlite3_stmt* statement = statements_->deleteAll.get();
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) LogFailure("delete");
  sqlite3_reset(statement);
  if (rc == SQLITE_DONE) cache_.DeleteAll();
}

}  // namespace engine

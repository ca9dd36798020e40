// The SQLite file store: what is written is there after reopening; whatever lies at its path
// (damaged, locked, read-only, unreadable, not a file) never stops the game, only a damaged
// file is moved, and it is never lost.
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/DataFolder.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"
#include "tests/engine/prefs/FilePermissions.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using salvo_test::PathExists;
using salvo_test::ReadWholeFile;
using salvo_test::WriteWholeFile;

namespace {

// A raw connection for making and inspecting files the way another program would.
class RawDatabase {
 public:
  // sqlite3_open makes a missing file on the first write, which the Make helpers below rely on.
  // Its result is not looked at here: a failed open shows up later as false from Exec or an empty
  // Text.
  explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  // Closing also rolls back a transaction still open on this connection, so destroying a
  // RawDatabase is enough to let go of a BEGIN EXCLUSIVE.
  ~RawDatabase() { sqlite3_close(db_); }
  bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Gives the first column of the first row. The result is empty when the statement does not
  // compile, gives no row, or gives NULL there, so callers compare it with a non-empty text.
  std::string Text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    // sqlite3_column_text returns a null pointer for SQL NULL, and a std::string must not be built
    // from one.
    if (statement && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no branch of its own. A
    // statement left alive would make sqlite3_close refuse to close the connection.
    sqlite3_finalize(statement);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public salvo_test::EngineTest {
 protected:
  // The override is set through a static call, so it would outlive the test that set it. A fixture
  // derived from this one has to call this TearDown from its own.
  void TearDown() override {
    DataFolder::SetOverride("");
    salvo_test::EngineTest::TearDown();
  }
  std::string StorePath() const { return folder.File("prefs.sqlite"); }

  salvo_test::TempFolder folder;
};

// The inner block ends the first store's life before the file is opened again, so every value
// checked afterwards has come back from the file and not from the first store's memory.
TEST_F(SqliteStoreTest, ReopenedStoreHoldsTheLastAcceptedValueOfEveryKey) {
  {
    auto store = SqliteStore::TryOpen(StorePath());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("CURRENCY", 250));
    ASSERT_TRUE(store->SetFloat("volume", 0.75f));
    ASSERT_TRUE(store->SetString("PLAYER_SHIPS", "ship_1_1;ship_3_2"));
    ASSERT_TRUE(store->SetInt("kind changes", 4));
    ASSERT_TRUE(store->SetString("kind changes", "four"));
    ASSERT_TRUE(store->SetInt("deleted", 1));
    store->DeleteKey("deleted");
    // The lengths are given because a std::string made from a bare literal stops at the first NUL.
    // The key is 3 + 1 + 6 = 10 bytes and the value 1 + 1 + 1 = 3.
    ASSERT_TRUE(store->SetString(std::string("nul\0inside", 10), std::string("a\0b", 3)));
  }
  // Starts at a value the test does not expect, so finding None afterwards proves that TryOpen
  // wrote the result.
  SqliteStore::OpenProblem problem = SqliteStore::OpenProblem::Damaged;
  auto reopened = SqliteStore::TryOpen(StorePath(), &problem);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(problem, SqliteStore::OpenProblem::None);
  EXPECT_EQ(reopened->GetInt("CURRENCY"), 250);
  EXPECT_EQ(reopened->GetFloat("volume"), 0.75f);
  EXPECT_EQ(reopened->GetString("PLAYER_SHIPS"), "ship_1_1;ship_3_2");
  EXPECT_EQ(reopened->GetString("kind changes"), "four");
  // The key was an int of 4 before it became a string. Getting the fallback -9 shows that the old
  // number is not left readable beside the new text.
  EXPECT_EQ(reopened->GetInt("kind changes", -9), -9);
  EXPECT_FALSE(reopened->HasKey("deleted"));
  // Were the ten-byte key cut at its NUL on the way to the file, it would be found under this
  // shorter name.
  EXPECT_FALSE(reopened->HasKey("nul"));
  EXPECT_EQ(reopened->GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));

  reopened->DeleteAll();
  // The store is closed first, so that the next open shows what DeleteAll did to the file.
  reopened.reset();
  auto emptied = SqliteStore::TryOpen(StorePath());
  ASSERT_NE(emptied, nullptr);
  EXPECT_FALSE(emptied->HasKey("CURRENCY"));
}

TEST_F(SqliteStoreTest, FileUsesAWriteAheadLogAndOneRowPerKey) {
  {
    auto store = SqliteStore::TryOpen(StorePath());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("CUR_LVL", 3));
    ASSERT_TRUE(store->SetInt("CUR_LVL", 4));
    // A second connection reads while the store is still open, so it sees what has been committed,
    // not what the store may hold in memory. Two writes of one key must leave one row with the
    // later value, 4.
    RawDatabase raw(StorePath());
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "1");
    EXPECT_EQ(raw.Text("SELECT int_value FROM prefs WHERE key = 'CUR_LVL'"), "4");
  }
  EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0);
}

// What lies at the store's path before the game starts, and another program holding it while
// the game opens it. Every store a case makes holds CURRENCY = 250: the progress that a case
// gets back or not.
constexpr int kSaved = 250;  // the progress every made store holds
constexpr int kNone = -1;    // the fallback read when no progress came back

// A case's make function fills this in. The test then opens `path`, and the fixture releases
// `holder` and restores the folders afterwards.
struct Situation {
  std::string path;
  std::unique_ptr<RawDatabase> holder;      // another program's open transaction, while it lives
  std::vector<std::string> reopenAtTheEnd;  // folders made unenterable, opened again for clean-up
};

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, so
// the caller has to ask HasFailure() before going on. The store is closed on return, leaving the
// file free for the next step.
void MakeSavedStore(const std::string& path) {
  auto store = SqliteStore::TryOpen(path);
  ASSERT_NE(store, nullptr) << path;
  ASSERT_TRUE(store->SetInt("CURRENCY", kSaved));
}

void MakeTextFile(const std::string& path) { WriteWholeFile(path, "not a database at all, just some words\n"); }

void MakeRandomBytes(const std::string& path) {
  // A fixed seed gives the same 8192 bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  WriteWholeFile(path, bytes);
}

// Makes key1 to key500, each with 100 letters of text. That is at least 50,000 bytes, more than
// twelve pages of 4096, so there is plenty of table for the two helpers below to damage. The
// connection closes on return, before they read the file.
void MakeStoreWithRows(const std::string& path) {
  RawDatabase raw(path);
  raw.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
           "float_value REAL, text_value TEXT)");
  raw.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
           "INSERT INTO prefs SELECT 'key' || i, 3, NULL, NULL, printf('%.100c', 'v') FROM n");
}

void MakeStoreWithTrashedPages(const std::string& path) {
  MakeStoreWithRows(path);
  std::string bytes = ReadWholeFile(path);
  // Guarantees that the loop below stays inside the string and that whole pages remain after the
  // trashed one.
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Page 2 holds the table's root: it is overwritten with noise.
  for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(i * 37);
  WriteWholeFile(path, bytes);
}

void MakeTruncatedStore(const std::string& path) {
  MakeStoreWithRows(path);
  std::string bytes = ReadWholeFile(path);
  // The first half keeps page 1, whose header still counts all the pages the file had, so the file
  // is shorter than it says it is.
  WriteWholeFile(path, bytes.substr(0, bytes.size() / 2));
}

// The table has the store's name but other columns, so finding a table called prefs is not enough
// to accept a file.
void MakeOtherProgramsTable(const std::string& path) {
  RawDatabase raw(path);
  raw.Exec("CREATE TABLE prefs (name TEXT, blob BLOB)");
  raw.Exec("INSERT INTO prefs VALUES ('x', x'00ff')");
}

// A sound database without a prefs table. It is expected to be set aside, whereas a file of zero
// length is taken as a new store and used in place.
void MakeOtherProgramsDatabase(const std::string& path) {
  RawDatabase raw(path);
  raw.Exec("CREATE TABLE history (url TEXT, visits INTEGER)");
  raw.Exec("INSERT INTO history VALUES ('https://example.org/', 3)");
}

void AtStorePath(const salvo_test::TempFolder& folder, Situation& s, void (*make)(const std::string&)) {
  s.path = folder.File("prefs.sqlite");
  make(s.path);
}

// The mode is changed last, because making the store needs the right to write.
void MakeModeStore(const salvo_test::TempFolder& folder, Situation& s, mode_t mode) {
  AtStorePath(folder, s, MakeSavedStore);
  ::chmod(s.path.c_str(), mode);
}

// Each temporary RawDatabase closes at the end of its own statement. That matters for the change
// of journal mode, since SQLite leaves the write-ahead log only when no other connection has the
// file open.
void MakeLockedStore(const salvo_test::TempFolder& folder, Situation& s, const char* journalMode) {
  AtStorePath(folder, s, MakeSavedStore);
  RawDatabase(s.path).Exec(std::string("PRAGMA journal_mode=") + journalMode);
  // A fresh connection reads the mode back, which proves the change is kept in the file. Wrapping
  // one side in std::string makes this a comparison of text and not of pointers.
  ASSERT_EQ(RawDatabase(s.path).Text("PRAGMA journal_mode"), journalMode == std::string("WAL") ? "wal" : "delete");
  s.holder = std::make_unique<RawDatabase>(s.path);
  // The same statement locks differently in the two modes. With a write-ahead log others can still
  // read, so that case expects 250 back; with a rollback journal readers are shut out too, so that
  // case expects the fallback -1.
  ASSERT_TRUE(s.holder->Exec("BEGIN EXCLUSIVE"));
}

enum class Outcome {
  SetAside,     // the file renamed to .corrupt-1, a fresh store in its place
  UsedInPlace,  // the file (or the file behind the link) is the store
  OnMemory,     // the path untouched, the run on memory
};

// One row of the table below. `make` is a plain function pointer, so the lambdas given for it
// cannot capture anything and must leave all they set up in the Situation.
struct StoreCase {
  const char* name;
  void (*make)(const salvo_test::TempFolder&, Situation&);
  Outcome outcome;
  int progress;             // CURRENCY as the opened store reads it
  const char* said;         // the one error line, up to ": <path>" ("" for none; set-aside lines are fixed)
  // Empty does not mean the file can be opened: damaged, locked and unreadable files all have ""
  // here, because only the kind and the length of the path are reported this way.
  const char* pathProblem;  // what SqliteStore::CheckPath says of the path
  // Set where the outcome depends on permission bits. Root passes over those bits, so such a case
  // runs only if that right can be given up.
  bool needsFileModes = false;
};

// As an example, ReadOnly makes a store holding 250, sets mode 0444, and expects a run on memory
// that still reads 250, one error line, and no complaint about the path.
const StoreCase kStoreCases[] = {
    {"TextFile", [](auto& f, auto& s) { AtStorePath(f, s, MakeTextFile); }, Outcome::SetAside, kNone, "", ""},
    {"RandomBytes", [](auto& f, auto& s) { AtStorePath(f, s, MakeRandomBytes); }, Outcome::SetAside, kNone, "", ""},
    {"Truncated", [](auto& f, auto& s) { AtStorePath(f, s, MakeTruncatedStore); }, Outcome::SetAside, kNone, "", ""},
    {"TrashedPages", [](auto& f, auto& s) { AtStorePath(f, s, MakeStoreWithTrashedPages); }, Outcome::SetAside, kNone, "", ""},
    {"OtherProgramsTable", [](auto& f, auto& s) { AtStorePath(f, s, MakeOtherProgramsTable); }, Outcome::SetAside, kNone, "", ""},
    {"OtherProgramsDatabase", [](auto& f, auto& s) { AtStorePath(f, s, MakeOtherProgramsDatabase); },
     Outcome::SetAside, kNone, "", ""},
    {"ZeroLength", [](auto& f, auto& s) { AtStorePath(f, s, [](const std::string& p) { WriteWholeFile(p, ""); }); },
     Outcome::UsedInPlace, kNone, "", ""},
    {"LinkToAStore",
     [](auto& f, auto& s) {
       // The real file is made first and the link after it. The opened store must then report the
       // link as its path, not the file behind it.
       MakeSavedStore(f.File("real.sqlite"));
       s.path = f.File("prefs.sqlite");
       ::symlink(f.File("real.sqlite").c_str(), s.path.c_str());
     },
     Outcome::UsedInPlace, kSaved, "", ""},
    {"Folder",
     [](auto& f, auto& s) {
       s.path = f.File("prefs.sqlite");
       ::mkdir(s.path.c_str(), 0700);
       // Something inside the folder lets the fingerprint show whether the contents were touched.
       WriteWholeFile(s.path + "/inside", "kept");
     },
     Outcome::OnMemory, kNone, "Preference store path is a folder, not a file, left as it is; this run's progress will not be saved: ",
     "is a folder, not a file"},
    {"DanglingLink",
     [](auto& f, auto& s) {
       // The link's target lies in a folder that does not exist either, so opening through the
       // link could not simply create the file.
       s.path = f.File("prefs.sqlite");
       ::symlink(f.File("nowhere/prefs.sqlite").c_str(), s.path.c_str());
     },
     Outcome::OnMemory, kNone, "Preference store path is a link to nothing, left as it is; this run's progress will not be saved: ",
     "is a link to nothing"},
    {"LinkToDevNull",
     [](auto& f, auto& s) {
       s.path = f.File("prefs.sqlite");
       ::symlink("/dev/null", s.path.c_str());
     },
     Outcome::OnMemory, kNone,
     "Preference store path is not a regular file (a device, a pipe or a socket), left as it is; this run's progress "
     "will not be saved: ",
     "is not a regular file (a device, a pipe or a socket)"},
    {"Pipe",
     [](auto& f, auto& s) {
       // Opening a pipe for reading waits until somebody writes to it, so the kind of file has to
       // be found out before any open, or the game would hang.
       s.path = f.File("prefs.sqlite");
       ::mkfifo(s.path.c_str(), 0600);
     },
     Outcome::OnMemory, kNone,
     "Preference store path is not a regular file (a device, a pipe or a socket), left as it is; this run's progress "
     "will not be saved: ",
     "is not a regular file (a device, a pipe or a socket)"},
    {"LinkToADamagedFile",
     [](auto& f, auto& s) {
       // At a plain path these same words are set aside. Behind a link, both the link and the file
       // must stay where they are.
       MakeTextFile(f.File("real.sqlite"));
       s.path = f.File("prefs.sqlite");
       ::symlink(f.File("real.sqlite").c_str(), s.path.c_str());
     },
     Outcome::OnMemory, kNone,
     "Preference store file damaged and cannot be set aside, left as it is; this run's progress will not be saved: ",
     ""},
    {"InsideAFile",
     [](auto& f, auto& s) {
       WriteWholeFile(f.File("blocker"), "x");
       s.path = f.File("blocker/salvo/prefs.sqlite");
     },
     Outcome::OnMemory, kNone,
     "Preference store path lies inside a file, not a folder, left as it is; this run's progress will not be saved: ",
     "lies inside a file, not a folder"},
    {"NameOverTheFileSystemsLimit", [](auto& f, auto& s) { s.path = f.File(std::string(300, 'n') + ".sqlite"); },
     Outcome::OnMemory, kNone,
     "Preference store path cannot be used: file name too long, left as it is; this run's progress will not be saved: ",
     "cannot be used: file name too long"},
    {"PathOverSqlitesLimit",
     [](auto& f, auto& s) {
       // The parts are 200, 200 and 127 characters, each within the usual limit of 255 for one
       // name. Together with the slashes they make 529 before the folder's own path is added, so
       // it is the whole length that is too much.
       s.path = f.File(std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(120, 'c') + ".sqlite");
     },
     Outcome::OnMemory, kNone,
     "Preference store path cannot be used: file name too long, left as it is; this run's progress will not be saved: ",
     "cannot be used: file name too long"},
    {"ReadOnly", [](auto& f, auto& s) { MakeModeStore(f, s, 0444); }, Outcome::OnMemory, kSaved,
     "Preference store file is read-only, saved progress loaded; this run's progress will not be saved: ", "", true},
    {"Unreadable", [](auto& f, auto& s) { MakeModeStore(f, s, 0); }, Outcome::OnMemory, kNone,
     "Preference store file cannot be read (permission denied), left as it is; this run's progress will not be saved: ",
     "", true},
    {"WriteOnly", [](auto& f, auto& s) { MakeModeStore(f, s, 0200); }, Outcome::OnMemory, kNone,
     "Preference store file cannot be read (permission denied), left as it is; this run's progress will not be saved: ",
     "", true},
    {"FolderNotEnterable",
     [](auto& f, auto& s) {
       ::mkdir(f.File("private").c_str(), 0700);
       s.path = f.File("private/prefs.sqlite");
       // The store has to be made while the folder is still 0700. Mode 0600 then takes away the
       // right to enter it, which hides the file even though its own mode allows reading.
       MakeSavedStore(s.path);
       ::chmod(f.File("private").c_str(), 0600);
       s.reopenAtTheEnd.push_back(f.File("private"));
     },
     Outcome::OnMemory, kNone,
     "Preference store file cannot be read (permission denied), left as it is; this run's progress will not be saved: ",
     "", true},
    {"LockedWriteAheadLog", [](auto& f, auto& s) { MakeLockedStore(f, s, "WAL"); }, Outcome::OnMemory, kSaved,
     "Preference store file is in use by another program, saved progress loaded; this run's progress will not be saved: ",
     ""},
    {"LockedRollbackJournal", [](auto& f, auto& s) { MakeLockedStore(f, s, "DELETE"); }, Outcome::OnMemory, kNone,
     "Preference store file is in use by another program, saved progress cannot be read now; this run's progress will "
     "not be saved: ",
     ""},
};

// GoogleTest finds this by argument type and uses it to show a parameter. Without it, a failing
// case would be printed as the raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

// What a path is, as far as a test can tell without changing it: its kind, mode, size and
// modification time, a link's target, a file's bytes, a folder's entries.
std::string Fingerprint(const std::string& path) {
  struct stat info {};
  // lstat looks at a link itself and not at its target, so a link swapped for a file is noticed,
  // and the walk below cannot go round in circles through links.
  if (::lstat(path.c_str(), &info) != 0) return "absent";
  std::string print = std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
                      std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
  if (S_ISLNK(info.st_mode)) return print + " -> " + std::filesystem::read_symlink(path).string();
  // Contents are read for regular files only; reading a pipe here would block the test.
  if (S_ISREG(info.st_mode)) return print + " " + ReadWholeFile(path);
  if (S_ISDIR(info.st_mode)) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path, ignored)) {
      print += " " + entry.path().filename().string() + "=" + Fingerprint(entry.path().string());
    }
  }
  return print;
}

class SqliteStoreCaseTest : public SqliteStoreTest, public ::testing::WithParamInterface<StoreCase> {
 protected:
  void TearDown() override {
    // The folders must be enterable again before the temporary folder, a member destroyed after
    // TearDown, is cleaned up.
    for (const std::string& folder : situation.reopenAtTheEnd) ::chmod(folder.c_str(), 0700);
    SqliteStoreTest::TearDown();
  }

  // The store Open gives, with the permission override given up when the case needs it.
  std::unique_ptr<KeyValueStore> OpenAsAUser() {
    std::optional<salvo_test::WithoutPermissionOverride> plain;
    if (GetParam().needsFileModes) plain.emplace();
    // Null is the sign for "cannot be tried here", which the test turns into a skip.
    if (plain && !plain->Active()) return nullptr;
    return SqliteStore::Open(situation.path);
  }

  void ExpectSetAside(std::unique_ptr<KeyValueStore> opened, const std::string& original) {
    // Borrowed from `opened`, so it must not be used after the reset further down.
    auto* store = dynamic_cast<SqliteStore*>(opened.get());
    ASSERT_NE(store, nullptr);
    std::string aside = situation.path + ".corrupt-1";
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of bytes of binary
    // data.
    EXPECT_TRUE(ReadWholeFile(aside) == original) << "the file set aside differs from the damaged one";
    EXPECT_EQ(log.Count(LogLevel::Warning, "Preference store file damaged, set aside as " + aside + ": " + situation.path), 1);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    // key1 is a row of the truncated and trashed stores, so finding it would mean that the new
    // store took over rows from the damaged file.
    EXPECT_FALSE(store->HasKey("key1"));
    ASSERT_TRUE(store->SetInt("CURRENCY", 5));
    // Closing and opening again shows that the replacement is a real file that keeps what is
    // written to it.
    opened.reset();
    auto reopened = SqliteStore::TryOpen(situation.path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("CURRENCY"), 5);
  }

  void ExpectOnMemory(std::unique_ptr<KeyValueStore> opened, const std::string& before) {
    ASSERT_NE(dynamic_cast<MemoryStore*>(opened.get()), nullptr);
    EXPECT_EQ(opened->GetInt("CURRENCY", kNone), GetParam().progress);
    // Play goes on as normal: a write is accepted and read back although it will not reach the
    // file.
    EXPECT_TRUE(opened->SetInt("CURRENCY", 7));
    EXPECT_EQ(opened->GetInt("CURRENCY"), 7);
    opened.reset();
    // The store and the other program both let go before the comparison, so anything written while
    // closing would be caught as well.
    situation.holder.reset();
    EXPECT_EQ(Fingerprint(situation.path), before) << "the path was changed";
    EXPECT_EQ(log.Count(LogLevel::Error, GetParam().said + situation.path), 1);
  }

  Situation situation;
};

TEST_P(SqliteStoreCaseTest, OpensWithoutLosingOrMovingAnythingButADamagedFile) {
  const StoreCase& c = GetParam();
  c.make(folder, situation);
  // An ASSERT that failed inside `make` ended only the helper, so the test has to stop here
  // itself.
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(SqliteStore::CheckPath(situation.path), c.pathProblem);
  const std::string before = Fingerprint(situation.path);
  // Read now because the path will hold a fresh store after the open. The other cases are left out
  // because their paths may be a pipe or a folder.
  const std::string original = c.outcome == Outcome::SetAside ? ReadWholeFile(situation.path) : "";

  auto opened = OpenAsAUser();
  if (!opened) GTEST_SKIP() << "running as root without the right to give up the file-permission override";

  // Exactly one line is allowed in total, so a second message beside the expected one fails the
  // case too.
  EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), c.outcome == Outcome::UsedInPlace ? 0 : 1);
  switch (c.outcome) {
    case Outcome::SetAside: ExpectSetAside(std::move(opened), original); break;
    case Outcome::UsedInPlace: {
      auto* store = dynamic_cast<SqliteStore*>(opened.get());
      ASSERT_NE(store, nullptr);
      EXPECT_EQ(store->Path(), situation.path);
      EXPECT_EQ(store->GetInt("CURRENCY", kNone), c.progress);
      break;
    }
    case Outcome::OnMemory: ExpectOnMemory(std::move(opened), before); break;
  }
  if (c.outcome != Outcome::SetAside) {
    EXPECT_FALSE(PathExists(situation.path + ".corrupt-1"));
  }
}

// The name of each row becomes part of the test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Paths, SqliteStoreCaseTest, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, SetAsideTakesTheNextFreeNumberAndCarriesTheJournalAlong) {
  WriteWholeFile(StorePath() + ".corrupt-1", "an earlier damaged store");
  MakeTextFile(StorePath());
  // SQLite looks for a log at the database's name plus "-wal". The log therefore has to become
  // ".corrupt-2-wal" to stay with its file, and if left behind it would lie beside the fresh
  // store.
  WriteWholeFile(StorePath() + "-wal", "journal of the damaged file");

  auto opened = SqliteStore::Open(StorePath());

  ASSERT_NE(dynamic_cast<SqliteStore*>(opened.get()), nullptr);
  EXPECT_EQ(ReadWholeFile(StorePath() + ".corrupt-1"), "an earlier damaged store");
  EXPECT_EQ(ReadWholeFile(StorePath() + ".corrupt-2"), "not a database at all, just some words\n");
  EXPECT_EQ(ReadWholeFile(StorePath() + ".corrupt-2-wal"), "journal of the damaged file");
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Preference store file damaged, set aside as " + StorePath() + ".corrupt-2: " + StorePath()),
            1);
}

TEST_F(SqliteStoreTest, AFileTakenByAnotherProgramWhileInUseMovesTheRunToMemoryOnce) {
  auto store = SqliteStore::TryOpen(StorePath());
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetInt("CURRENCY", 250));
  RawDatabase holder(StorePath());
  // The lock is taken while the store is open but between its writes, so the next write is the
  // first to meet it.
  ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE"));

  // All four changes from here must succeed in memory: 300, the ships, the deletion, then 310.
  // Only the first may log the move.
  EXPECT_TRUE(store->SetInt("CURRENCY", 300));
  EXPECT_TRUE(store->SetString("PLAYER_SHIPS", "Boat1A"));
  store->DeleteKey("CURRENCY");
  EXPECT_TRUE(store->SetInt("CURRENCY", 310));

  EXPECT_EQ(store->GetInt("CURRENCY"), 310);
  EXPECT_EQ(store->GetString("PLAYER_SHIPS"), "Boat1A");
  EXPECT_EQ(log.Count(LogLevel::Error, "Preference store file taken by another program while in use; this run's "
                                       "progress from now on will not be saved: " + StorePath()),
            1);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 1);
  ASSERT_TRUE(holder.Exec("ROLLBACK"));
  // The file still holds 250, from before the lock, so none of the later changes has reached it.
  EXPECT_EQ(holder.Text("SELECT int_value FROM prefs WHERE key = 'CURRENCY'"), "250");
}

TEST_F(SqliteStoreTest, PlatformStoreUsesTheGivenPathOrTheDataFolder) {
  DataFolder::SetOverride(folder.File("data"));
  auto byFolder = PreferenceStore::OpenForPlatform();
  auto* inFolder = dynamic_cast<SqliteStore*>(byFolder.get());
  ASSERT_NE(inFolder, nullptr);
  EXPECT_EQ(inFolder->Path(), folder.File("data/prefs.sqlite"));
  EXPECT_TRUE(PathExists(folder.File("data/prefs.sqlite")));

  // This needs the folder to exist, which the check just above has shown.
  EXPECT_EQ(PreferenceStore::ProblemWithFile(folder.File("data")), "is a folder, not a file");
  // The folder "elsewhere" does not exist yet. That is no problem with the path, and opening the
  // store there below is expected to work.
  EXPECT_EQ(PreferenceStore::ProblemWithFile(folder.File("elsewhere/mine.sqlite")), "");
  auto byPath = PreferenceStore::OpenForPlatform(folder.File("elsewhere/mine.sqlite"));
  auto* atPath = dynamic_cast<SqliteStore*>(byPath.get());
  ASSERT_NE(atPath, nullptr);
  EXPECT_EQ(atPath->Path(), folder.File("elsewhere/mine.sqlite"));
}

}  // namespace

// Reading a copy touches nothing: no file is made, moved or written, whatever lies there.
TEST_F(SqliteStoreTest, AReadCopyHoldsTheRowsAndLeavesEveryFileAsItWas) {
  {
    // The block closes the store before the files are listed, so the write-ahead log has been
    // merged and removed and the listing is of a store at rest.
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StorePath());
    store->SetInt("CURRENCY", 120);
    store->SetFloat("VOLUME", 0.5f);
    store->SetString("PLAYER_SHIPS", "1$2$2");
  }
  std::vector<std::string> before;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) before.push_back(entry.path().string());
  // A directory is listed in no fixed order, so both lists are sorted before they are compared.
  std::sort(before.begin(), before.end());
  std::string bytes = ReadWholeFile(StorePath());

  SqliteStore::OpenProblem problem = SqliteStore::OpenProblem::Unavailable;
  std::unique_ptr<MemoryStore> copy = SqliteStore::ReadCopy(StorePath(), &problem);
  ASSERT_TRUE(copy);
  EXPECT_EQ(problem, SqliteStore::OpenProblem::None);
  EXPECT_EQ(copy->GetInt("CURRENCY"), 120);
  EXPECT_EQ(copy->GetFloat("VOLUME"), 0.5f);
  EXPECT_EQ(copy->GetString("PLAYER_SHIPS"), "1$2$2");
  EXPECT_EQ(copy->Values().size(), 3u);
  // The copy is released before the second listing, so files left or changed by its end would be
  // seen too.
  copy.reset();
  std::vector<std::string> after;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) after.push_back(entry.path().string());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
  EXPECT_EQ(ReadWholeFile(StorePath()), bytes);

  struct Case {
    const char* name;
    std::optional<std::string> contents;  // none: no file
    SqliteStore::OpenProblem problem;
  };
  const Case cases[] = {
      {"missing.sqlite", std::nullopt, SqliteStore::OpenProblem::Missing},
      {"text.sqlite", std::string("not a database at all, just some words\n"), SqliteStore::OpenProblem::Damaged},
  };
  for (const Case& c : cases) {
    std::string path = folder.File(c.name);
    if (c.contents) WriteWholeFile(path, *c.contents);
    EXPECT_FALSE(SqliteStore::ReadCopy(path, &problem)) << c.name;
    EXPECT_EQ(problem, c.problem) << c.name;
    // A missing file must stay missing: opening a path with SQLite's default flags could create
    // it.
    EXPECT_EQ(PathExists(path), c.contents.has_value()) << c.name;
    if (c.contents) {
      EXPECT_EQ(ReadWholeFile(path), *c.contents) << c.name;
    }
  }
  std::string foreign = folder.File("foreign.sqlite");
  // The temporary connection closes at the end of this statement, so the copy is read from a
  // finished file. It is a sound database, yet having no prefs table makes it count as damaged.
  RawDatabase(foreign).Exec("CREATE TABLE other (x INTEGER)");
  EXPECT_FALSE(SqliteStore::ReadCopy(foreign, &problem));
  EXPECT_EQ(problem, SqliteStore::OpenProblem::Damaged);
}

// The SQLite file store: what is written is there after reopening, and a file that is not a
// usable store never stops the game nor gets lost.
#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "engine/prefs/DataFolder.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"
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
  explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDatabase() { sqlite3_close(db_); }
  bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  std::string Text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    if (statement && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public salvo_test::EngineTest {
 protected:
  void TearDown() override {
    DataFolder::SetOverride("");
    salvo_test::EngineTest::TearDown();
  }
  std::string StorePath() const { return folder.File("prefs.sqlite"); }

  salvo_test::TempFolder folder;
};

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
    ASSERT_TRUE(store->SetString(std::string("nul\0inside", 10), std::string("a\0b", 3)));
  }
  SqliteStore::OpenProblem problem = SqliteStore::OpenProblem::Damaged;
  auto reopened = SqliteStore::TryOpen(StorePath(), &problem);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(problem, SqliteStore::OpenProblem::None);
  EXPECT_EQ(reopened->GetInt("CURRENCY"), 250);
  EXPECT_EQ(reopened->GetFloat("volume"), 0.75f);
  EXPECT_EQ(reopened->GetString("PLAYER_SHIPS"), "ship_1_1;ship_3_2");
  EXPECT_EQ(reopened->GetString("kind changes"), "four");
  EXPECT_EQ(reopened->GetInt("kind changes", -9), -9);
  EXPECT_FALSE(reopened->HasKey("deleted"));
  EXPECT_FALSE(reopened->HasKey("nul"));
  EXPECT_EQ(reopened->GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));

  reopened->DeleteAll();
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
    RawDatabase raw(StorePath());
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "1");
    EXPECT_EQ(raw.Text("SELECT int_value FROM prefs WHERE key = 'CUR_LVL'"), "4");
  }
  EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0);
}

// What lies at the store's path before the game starts.
struct DamagedFile {
  const char* name;
  void (*make)(const std::string& path);
};

void MakeTextFile(const std::string& path) { WriteWholeFile(path, "not a database at all, just some words\n"); }

void MakeStoreWithTrashedPages(const std::string& path) {
  {
    RawDatabase raw(path);
    raw.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
             "float_value REAL, text_value TEXT)");
    raw.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
             "INSERT INTO prefs SELECT 'key' || i, 3, NULL, NULL, printf('%.100c', 'v') FROM n");
  }
  std::string bytes = ReadWholeFile(path);
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Page 2 holds the table's root: it is overwritten with noise.
  for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(i * 37);
  WriteWholeFile(path, bytes);
}

void MakeOtherProgramsDatabase(const std::string& path) {
  RawDatabase raw(path);
  raw.Exec("CREATE TABLE prefs (name TEXT, blob BLOB)");
  raw.Exec("INSERT INTO prefs VALUES ('x', x'00ff')");
}

class SqliteDamagedFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(SqliteDamagedFileTest, IsSetAsideUntouchedAndAFreshStoreTakesItsPlace) {
  GetParam().make(StorePath());
  std::string original = ReadWholeFile(StorePath());
  ASSERT_FALSE(original.empty());

  auto opened = SqliteStore::Open(StorePath());

  auto* store = dynamic_cast<SqliteStore*>(opened.get());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Path(), StorePath());
  std::string aside = StorePath() + ".corrupt-1";
  EXPECT_TRUE(ReadWholeFile(aside) == original) << "the file set aside differs from the damaged one";
  EXPECT_EQ(log.Count(LogLevel::Warning, "Preference store file damaged, set aside as " + aside + ": " + StorePath()), 1);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);

  EXPECT_FALSE(store->HasKey("key1"));
  ASSERT_TRUE(store->SetInt("CURRENCY", 5));
  opened.reset();
  auto reopened = SqliteStore::TryOpen(StorePath());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("CURRENCY"), 5);
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteDamagedFileTest,
                         ::testing::Values(DamagedFile{"NotSqlite", MakeTextFile},
                                           DamagedFile{"TrashedPages", MakeStoreWithTrashedPages},
                                           DamagedFile{"OtherTable", MakeOtherProgramsDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, SetAsideTakesTheNextFreeNumberAndCarriesTheJournalAlong) {
  WriteWholeFile(StorePath() + ".corrupt-1", "an earlier damaged store");
  MakeTextFile(StorePath());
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

TEST_F(SqliteStoreTest, UnwritableFolderFallsBackToMemoryWithAnError) {
  // A regular file where a folder should be stops even a privileged user from creating it.
  WriteWholeFile(folder.File("blocker"), "x");
  std::string path = folder.File("blocker/salvo/prefs.sqlite");

  auto opened = SqliteStore::Open(path);

  auto* memory = dynamic_cast<MemoryStore*>(opened.get());
  ASSERT_NE(memory, nullptr);
  EXPECT_TRUE(memory->SetInt("CURRENCY", 1));
  EXPECT_EQ(log.Count(LogLevel::Error, "Preference store unavailable, preferences kept in memory only: " + path), 1);
  EXPECT_EQ(ReadWholeFile(folder.File("blocker")), "x");
}

TEST_F(SqliteStoreTest, FileLockedByAnotherProgramIsLeftInPlace) {
  RawDatabase holder(StorePath());
  ASSERT_TRUE(holder.Exec("PRAGMA locking_mode=EXCLUSIVE"));
  ASSERT_TRUE(holder.Exec("CREATE TABLE held (x)"));

  auto opened = SqliteStore::Open(StorePath());

  EXPECT_NE(dynamic_cast<MemoryStore*>(opened.get()), nullptr);
  EXPECT_FALSE(PathExists(StorePath() + ".corrupt-1"));
  EXPECT_TRUE(PathExists(StorePath()));
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Preference store file is in use by another program, preferences kept in memory only: " +
                          StorePath()),
            1);
}

TEST_F(SqliteStoreTest, PlatformStoreUsesTheGivenPathOrTheDataFolder) {
  DataFolder::SetOverride(folder.File("data"));
  auto byFolder = PreferenceStore::OpenForPlatform();
  auto* inFolder = dynamic_cast<SqliteStore*>(byFolder.get());
  ASSERT_NE(inFolder, nullptr);
  EXPECT_EQ(inFolder->Path(), folder.File("data/prefs.sqlite"));
  EXPECT_TRUE(PathExists(folder.File("data/prefs.sqlite")));

  auto byPath = PreferenceStore::OpenForPlatform(folder.File("elsewhere/mine.sqlite"));
  auto* atPath = dynamic_cast<SqliteStore*>(byPath.get());
  ASSERT_NE(atPath, nullptr);
  EXPECT_EQ(atPath->Path(), folder.File("elsewhere/mine.sqlite"));
}

}  // namespace

// The store file when it is shared, full or replaced: each case starts from a store file with
// known rows, lets a running store (and sometimes a second game, another file or a full
// device) act on it, and compares the rows the file holds afterwards, the values the running
// store reads and the lines it said.
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"
#include "tests/engine/prefs/FullDevice.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Rows = std::map<std::string, int>;

// The int rows of the file at `path` as a reader sees them; {"<unreadable>": 0} when none can.
Rows RowsOf(const std::string& path) {
  std::unique_ptr<MemoryStore> copy = SqliteStore::ReadCopy(path);
  if (!copy) return {{"<unreadable>", 0}};
  Rows rows;
  for (const auto& [key, value] : copy->Values()) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) rows[key] = *number;
  }
  return rows;
}

void MakeStore(const std::string& path, const Rows& rows) {
  auto store = SqliteStore::TryOpen(path);
  ASSERT_NE(store, nullptr) << path;
  for (const auto& [key, value] : rows) ASSERT_TRUE(store->SetInt(key, value));
}

long SizeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// What a case has at hand while it runs.
struct Scene {
  std::string path;                  // the store file
  salvo_test::TempFolder* folder;    // for other files
  salvo_test::FullDevice* device;    // the device under every file
  std::unique_ptr<KeyValueStore> game;  // the running game's store, opened on `path`
};

struct SharingCase {
  const char* name;
  Rows before;                          // the file's rows at the start
  std::function<void(Scene&)> play;     // what happens while the game runs (it closes after)
  Rows reads;                           // what the running game's store reads at the end
  Rows after;                           // the file's rows once every store is closed
  const char* said;                     // the one error line, up to ": <path>"; "" for none
};

const SharingCase kCases[] = {
    {"ASecondGameReadsTheProgressAndPlaysOnMemory",
     {{"CUR_LVL", 2}},
     [](Scene& s) {
       std::unique_ptr<KeyValueStore> second = SqliteStore::Open(s.path);
       ASSERT_TRUE(second->InMemoryOnly());
       EXPECT_EQ(second->GetInt("CUR_LVL"), 2);
       EXPECT_TRUE(second->SetInt("CUR_LVL", 9));
       second.reset();
       ASSERT_TRUE(s.game->SetInt("CUR_LVL", 3));
     },
     {{"CUR_LVL", 3}},
     {{"CUR_LVL", 3}},
     "Preference store file is held by another running game, saved progress loaded; this run's progress will not be "
     "saved"},
    {"AFileReplacedWhileRunningIsLeftAsItCameWithoutTheOldLog",
     {{"CUR_LVL", 6}, {"CURRENCY", 100}},
     [](Scene& s) {
       ASSERT_TRUE(s.game->SetInt("CUR_LVL", 7));
       const std::string other = s.folder->File("other.sqlite");
       MakeStore(other, {{"CUR_LVL", 2}});
       ASSERT_EQ(std::rename(other.c_str(), s.path.c_str()), 0);
       EXPECT_TRUE(s.game->SetInt("CURRENCY", 150));
       EXPECT_TRUE(s.game->SetInt("CURRENCY", 170));
       EXPECT_TRUE(s.game->InMemoryOnly());
     },
     {{"CUR_LVL", 7}, {"CURRENCY", 170}},
     {{"CUR_LVL", 2}},
     "Preference store file was replaced or removed while in use; the file there now is left as it is and this run's "
     "progress from now on will not be saved"},
    {"AFullDeviceKeepsTheChangesAndTheNextWriteWithSpaceSavesThem",
     {{"CUR_LVL", 2}, {"CURRENCY", 130}},
     [](Scene& s) {
       s.device->Fill();
       for (int coins : {150, 170, 190}) EXPECT_TRUE(s.game->SetInt("CURRENCY", coins));
       EXPECT_TRUE(s.game->SetInt("CUR_LVL", 3));
       s.game->DeleteKey("CUR_LVL");
       EXPECT_EQ(RowsOf(s.path), (Rows{{"CUR_LVL", 2}, {"CURRENCY", 130}}));
       EXPECT_EQ(dynamic_cast<SqliteStore&>(*s.game).PendingCount(), 2u);
       s.device->Free();
       EXPECT_TRUE(s.game->SetInt("WINS", 1));
       EXPECT_EQ(RowsOf(s.path), (Rows{{"CURRENCY", 190}, {"WINS", 1}}));
     },
     {{"CURRENCY", 190}, {"WINS", 1}},
     {{"CURRENCY", 190}, {"WINS", 1}},
     "Preference store file cannot be written: no space left on device; this run's progress is kept in memory and "
     "written when there is space"},
    {"AFullDeviceUntilTheEndIsWrittenByTheFlushAtQuit",
     {{"CURRENCY", 130}},
     [](Scene& s) {
       s.device->Fill();
       EXPECT_TRUE(s.game->SetInt("CURRENCY", 150));
       s.game->Flush();
       EXPECT_EQ(RowsOf(s.path), (Rows{{"CURRENCY", 130}}));
       s.device->Free();
       s.game->Flush();
       EXPECT_EQ(RowsOf(s.path), (Rows{{"CURRENCY", 150}}));
     },
     {{"CURRENCY", 150}},
     {{"CURRENCY", 150}},
     "Preference store file cannot be written: no space left on device; this run's progress is kept in memory and "
     "written when there is space"},
    {"AFullDeviceThatEmptiesItsStoreKeepsTheEmptying",
     {{"CURRENCY", 130}, {"CUR_LVL", 4}},
     [](Scene& s) {
       s.device->Fill();
       s.game->DeleteAll();
       EXPECT_TRUE(s.game->SetInt("CUR_LVL", 1));
       s.device->Free();
     },
     {{"CUR_LVL", 1}},
     {{"CUR_LVL", 1}},
     "Preference store file cannot be written: no space left on device; this run's progress is kept in memory and "
     "written when there is space"},
};

void PrintTo(const SharingCase& c, std::ostream* out) { *out << c.name; }

class StoreSharingTest : public salvo_test::EngineTest, public ::testing::WithParamInterface<SharingCase> {
 protected:
  Rows Reads(const KeyValueStore& store, const Rows& expected) const {
    Rows rows;
    for (const auto& [key, value] : expected) {
      if (store.HasKey(key)) rows[key] = store.GetInt(key);
    }
    for (const char* key : {"CUR_LVL", "CURRENCY", "WINS"}) {
      if (store.HasKey(key)) rows[key] = store.GetInt(key);
    }
    return rows;
  }

  salvo_test::TempFolder folder;
  salvo_test::FullDevice device;
};

TEST_P(StoreSharingTest, TheFileEndsWithTheRowsOfTheStoreThatOwnsIt) {
  const SharingCase& c = GetParam();
  Scene scene{folder.File("prefs.sqlite"), &folder, &device, nullptr};
  MakeStore(scene.path, c.before);
  ASSERT_EQ(RowsOf(scene.path), c.before);
  scene.game = SqliteStore::Open(scene.path);
  ASSERT_NE(dynamic_cast<SqliteStore*>(scene.game.get()), nullptr);
  log.Clear();

  c.play(scene);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Reads(*scene.game, c.reads), c.reads);
  scene.game.reset();

  EXPECT_EQ(RowsOf(scene.path), c.after);
  EXPECT_FALSE(salvo_test::PathExists(scene.path + "-wal")) << "a log was left beside the file";
  if (*c.said) {
    EXPECT_EQ(log.Count(LogLevel::Error, std::string(c.said) + ": " + scene.path), 1);
  }
  std::string lines;
  for (const LogLine& line : log.Lines()) lines += line.text + "\n";
  EXPECT_EQ(log.CountLevel(LogLevel::Error), *c.said ? 1 : 0) << lines;
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
  // The next game has the file to itself again.
  auto next = SqliteStore::Open(scene.path);
  EXPECT_FALSE(next->InMemoryOnly());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreSharingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StoreFileTest : public salvo_test::EngineTest {
 protected:
  salvo_test::TempFolder folder;
};

// A store made on a full device plays on what it read, and the file is made once there is space.
TEST_F(StoreFileTest, AStoreOpenedOnAFullDeviceReadsWhatItCanAndWritesOnceThereIsSpace) {
  salvo_test::FullDevice device;
  const std::string path = folder.File("prefs.sqlite");
  device.Fill();
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
  ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  EXPECT_FALSE(store->InMemoryOnly());
  EXPECT_TRUE(store->SetInt("CUR_LVL", 2));
  EXPECT_EQ(store->GetInt("CUR_LVL"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Preference store file cannot be written: no space left on device; saved progress loaded, this "
                      "run's progress is kept in memory and written when there is space: " + path),
            1);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
  device.Free();
  EXPECT_TRUE(store->SetInt("CURRENCY", 20));
  store.reset();
  EXPECT_EQ(RowsOf(path), (Rows{{"CUR_LVL", 2}, {"CURRENCY", 20}}));
}

// Thousands of commits leave a log of a few pages, and a flush folds it away.
TEST_F(StoreFileTest, TheLogStaysSmallThroughALongSessionAndAFlushEmptiesIt) {
  const std::string path = folder.File("prefs.sqlite");
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
  long largest = 0;
  for (int i = 0; i < 3000; ++i) {
    ASSERT_TRUE(store->SetInt("CURRENCY", i));
    ASSERT_TRUE(store->SetString("PLAYER_SHIPS", std::string(static_cast<std::size_t>(i % 200), 'B')));
    largest = std::max(largest, SizeOf(path + "-wal"));
  }
  EXPECT_LT(largest, 4 * 4096L * SqliteStore::kCheckpointPages);
  store->Flush();
  EXPECT_EQ(SizeOf(path + "-wal"), 0);
  EXPECT_EQ(RowsOf(path).at("CURRENCY"), 2999);
}

// The dump reads what the game reads: an empty file is a new store to both, and through a
// link a log of commits not yet folded back (a game running, or killed) is read beside the
// file the link leads to.
TEST_F(StoreFileTest, TheDumpReadsAnEmptyFileAndALinkedFileAsTheGameDoes) {
  const std::string empty = folder.File("empty.sqlite");
  salvo_test::WriteWholeFile(empty, "");
  std::unique_ptr<MemoryStore> copy = SqliteStore::ReadCopy(empty);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Values().empty());
  EXPECT_FALSE(SqliteStore::Open(empty)->InMemoryOnly());

  const std::string real = folder.File("real.sqlite");
  const std::string link = folder.File("link.sqlite");
  MakeStore(real, {{"CUR_LVL", 5}});
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  std::unique_ptr<KeyValueStore> game = SqliteStore::Open(link);
  ASSERT_TRUE(game->SetInt("CUR_LVL", 6));
  ASSERT_TRUE(salvo_test::PathExists(real + "-wal"));
  EXPECT_EQ(RowsOf(link), (Rows{{"CUR_LVL", 6}}));
  // A second game through the link finds the lock beside the real file.
  EXPECT_TRUE(SqliteStore::Open(link)->InMemoryOnly());
  EXPECT_TRUE(SqliteStore::Open(real)->InMemoryOnly());
}

}  // namespace

// Where the game's files go: the override, then XDG_DATA_HOME, then HOME; made on demand, private.
#include <sys/stat.h>

#include <optional>
#include <string>

#include "engine/prefs/DataFolder.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using salvo_test::ScopedEnvironment;

namespace {

// Gives only the permission bits, or -1 when the path cannot be examined, so a missing folder also
// fails a comparison with 0700.
int ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// One set of environment and override with the folder it should lead to. A nullopt xdg leaves the
// variable unset, which is a different case from setting it to an empty text.
struct Place {
  const char* name;
  std::optional<std::string> xdg;  // relative to the temp folder when it starts without '/'
  bool hasHome;
  const char* override;
  const char* expected;  // relative to the temp folder
};

class DataFolderTest : public salvo_test::EngineTest {
 protected:
  // The override is set through a static call and would outlast this test, so it is reset here for
  // the next one.
  void TearDown() override {
    DataFolder::SetOverride("");
    salvo_test::EngineTest::TearDown();
  }
  salvo_test::TempFolder folder;
};

class DataFolderPlaceTest : public DataFolderTest, public ::testing::WithParamInterface<Place> {};

TEST_P(DataFolderPlaceTest, ResolvesAndCreatesThePrivateFolder) {
  const Place& place = GetParam();
  std::optional<std::string> xdg = place.xdg;
  // A leading '@' is replaced by the temp folder, so "@xdg" becomes an absolute path inside it.
  // Other texts go into the variable unchanged, which keeps "relative/data" relative.
  if (xdg && !xdg->empty() && (*xdg)[0] == '@') *xdg = folder.File(xdg->substr(1));
  // Both variables have to stay in scope until the last check, because FileIn resolves the folder
  // again.
  ScopedEnvironment xdgVariable("XDG_DATA_HOME", xdg);
  ScopedEnvironment homeVariable("HOME", place.hasHome ? std::optional<std::string>(folder.File("home")) : std::nullopt);
  if (place.override[0] != '\0') DataFolder::SetOverride(folder.File(place.override));

  std::string resolved = DataFolder::Resolve();

  EXPECT_EQ(resolved, folder.File(place.expected));
  // Octal: read, write and search for the owner, nothing for group and others.
  EXPECT_EQ(ModeOf(resolved), 0700);
  // The resolved path already ends in a slash, so the file name is joined on directly.
  EXPECT_EQ(DataFolder::FileIn(DataFolder::kPrefsFileName), resolved + "prefs.sqlite");
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// '@' marks a path inside the test's temp folder; HOME is always <temp>/home when present.
INSTANTIATE_TEST_SUITE_P(
    Places, DataFolderPlaceTest,
    ::testing::Values(Place{"XdgWins", "@xdg", true, "", "xdg/salvo/"},
                      Place{"XdgUnset", std::nullopt, true, "", "home/.local/share/salvo/"},
                      Place{"XdgEmpty", "", true, "", "home/.local/share/salvo/"},
                      Place{"XdgRelativeIsIgnored", "relative/data", true, "", "home/.local/share/salvo/"},
                      Place{"OverrideWins", "@xdg", true, "chosen/by/flag", "chosen/by/flag/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, EveryFolderItMakesIsPrivate) {
  ScopedEnvironment xdgVariable("XDG_DATA_HOME", std::nullopt);
  ScopedEnvironment homeVariable("HOME", folder.File("home"));
  // Resolve creates the folders, so it has to run before their modes are read. The parents made on
  // the way are checked here, not just the last folder.
  ASSERT_FALSE(DataFolder::Resolve().empty());
  EXPECT_EQ(ModeOf(folder.File("home/.local")), 0700);
  EXPECT_EQ(ModeOf(folder.File("home/.local/share")), 0700);
}

TEST_F(DataFolderTest, NoFolderIsAnErrorAndAnEmptyPath) {
  {
    // The block ends the life of these two before XDG_DATA_HOME is set again below.
    ScopedEnvironment xdgVariable("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment homeVariable("HOME", std::nullopt);
    EXPECT_EQ(DataFolder::Resolve(), "");
    EXPECT_EQ(DataFolder::FileIn("analytics.jsonl"), "");
    // Two errors, one from Resolve and one from FileIn, which looks for the folder again.
    EXPECT_EQ(log.Count(LogLevel::Error, "No data folder: neither XDG_DATA_HOME nor HOME is an absolute path"), 2);
  }
  // A plain file stands where a folder is needed, so "salvo" cannot be made beneath it. The path
  // is absolute and is accepted as a place; only its creation fails, which gives the other error
  // text.
  salvo_test::WriteWholeFile(folder.File("plain-file"), "x");
  ScopedEnvironment xdgVariable("XDG_DATA_HOME", folder.File("plain-file"));
  EXPECT_EQ(DataFolder::Resolve(), "");
  EXPECT_EQ(log.Count(LogLevel::Error, "Data folder cannot be created: " + folder.File("plain-file/salvo/")), 1);
}

}  // namespace

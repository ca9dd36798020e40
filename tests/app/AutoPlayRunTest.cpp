// The executable's modes as a shell uses them: exit statuses and what they print, the
// auto-player's store handling, its watchdog, and its trace (same seed, same bytes; every
// line an object with frame, time and event; the battle's records in it).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <vector>

#include "tests/app/SalvoProcess.h"

namespace {

using app_test::ReadFile;
using app_test::RunSalvo;
using app_test::SalvoRun;
using app_test::TempPath;

// A final newline adds no empty entry, so "a\nb\n" gives two lines and back() is the last line
// printed. Tests below count on that when they take the summary from the end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Real elapsed time differs between two otherwise equal runs, so the whole "wall_ms=310" is cut
// out before outputs are compared. Everything left has to match byte for byte.
std::string WithoutWallTimes(const std::string& text) {
  return std::regex_replace(text, std::regex("wall_ms=[0-9]+"), "");
}

// Covers zero, oversized and non-numeric values, an unknown option, a missing value, a repeated
// option and a mode without what it needs. Each must give status 64, the conventional usage-error
// status, with the usage line on stderr and nothing on stdout.
TEST(SalvoCommandTest, BadArgumentsExitWithTheUsageLine) {
  const char* lines[] = {
      "--levels 0", "--headless --autoplay --levels 1000000", "--headless --autoplay --seed x",
      "--bogus",    "--headless --autoplay --strategy",       "--headless --autoplay --levels 2 --levels 3",
      "--balance",  "--balance --seeds 0",                    "--balance --seeds 2 --jobs 300"};
  for (const char* line : lines) {
    SalvoRun run = RunSalvo(line, "bad");
    EXPECT_EQ(run.status, 64) << line;
    EXPECT_NE(run.err.find("usage: salvo"), std::string::npos) << line << ": " << run.err;
    EXPECT_EQ(run.out, "") << line;
  }
}

TEST(SalvoCommandTest, PlacesThatCanHoldNoProgressAreRefusedAndTheRealFileIsNamed) {
  std::filesystem::create_directories(TempPath("a_folder"));
  struct Case {
    std::string line;
    int status;
    std::string says;
  };
  // /dev/null exists but is not a folder, so nothing can be created under it. The last case is the
  // accepted one: it exits with 0 and names the file in use.
  const Case cases[] = {
      {"--headless --data-dir /dev/null", 2, "--data-dir /dev/null cannot hold the game's data"},
      {"--headless --prefs " + TempPath("a_folder"), 2, "is a folder, not a file"},
      {"--headless --prefs " + TempPath("named.sqlite"), 0, "progress is stored in " + TempPath("named.sqlite")},
  };
  for (const Case& c : cases) {
    SalvoRun run = RunSalvo(c.line, "places");
    EXPECT_EQ(run.status, c.status) << c.line << ": " << run.err;
    // Both streams are joined because the table mixes refusals with the notice of a successful
    // run, and the test does not fix which stream carries which.
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << c.line << ": " << run.out << run.err;
  }
  // The refusal must leave the folder in place, not replace it with a store file.
  EXPECT_TRUE(std::filesystem::is_directory(TempPath("a_folder")));
}

// The table also pins the status classes: 1 for an output that cannot be written, 2 for unusable
// content, 64 for options that do not go together. The same missing content folder is given to
// three modes, which must all report it in the same words.
TEST(SalvoCommandTest, EachModeNamesTheOptionAtFault) {
  struct Case {
    std::string line;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {"--headless --autoplay --levels 1 --trace /nonexistent-folder/t.jsonl", 1,
       "salvo: --trace /nonexistent-folder/t.jsonl cannot be written"},
      {"--headless --content /nonexistent-content", 2, "salvo: --content /nonexistent-content is not a folder"},
      {"--validate-content --content /nonexistent-content", 2, "salvo: --content /nonexistent-content is not a folder"},
      {"--headless --autoplay --content /nonexistent-content", 2, "salvo: --content /nonexistent-content is not a folder"},
      {"--help --levels 2", 64, "salvo: --levels does not go with --help"},
  };
  for (const Case& c : cases) {
    SalvoRun run = RunSalvo(c.line, "fault");
    EXPECT_EQ(run.status, c.status) << c.line << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.line << ": " << run.err;
  }
}

TEST(SalvoCommandTest, ValidateContentPassesTheShippedContentAndListsEveryProblemOfOther) {
  // The macro must expand to a string literal, since it is joined to the option text at compile
  // time.
  SalvoRun shipped = RunSalvo("--validate-content --content " SALVO_TEST_CONTENT_DIR, "validate");
  EXPECT_EQ(shipped.status, 0) << shipped.err;
  std::filesystem::create_directories(TempPath("empty_content"));
  SalvoRun empty = RunSalvo("--validate-content --content " + TempPath("empty_content"), "validate_empty");
  EXPECT_EQ(empty.status, 2);
  // Two missing types are expected from one run, so validation has to carry on after the first
  // problem it finds.
  EXPECT_NE(empty.err.find("no asset of type GameSettings"), std::string::npos) << empty.err;
  EXPECT_NE(empty.err.find("no asset of type LevelScene"), std::string::npos) << empty.err;
}

// Three runs share one store: the first fills it, the second must go on from it, and the third
// must start over because of --fresh. The second part points --fresh at a file that is not a
// store.
TEST(SalvoCommandTest, FreshEmptiesAStoreItCanOpenAndRefusesAnyOtherFile) {
  const std::string store = TempPath("fresh.sqlite");
  std::filesystem::remove(store);
  const std::string play = "--headless --autoplay --levels 1 --seed 2 --prefs " + store;
  SalvoRun made = RunSalvo(play + " --fresh", "fresh_made");
  ASSERT_EQ(made.status, 0) << made.err;
  SalvoRun resumed = RunSalvo(play, "fresh_resumed");
  // rfind with position 0 tests only the start of the text, so this is a prefix check. The space
  // after the number matters: without it "level=2" would also accept level=20. The attempt count
  // starts at 1 again in each process while the level comes from the store.
  EXPECT_EQ(resumed.out.rfind("attempt=1 level=2 ", 0), 0u) << resumed.out;  // progress was kept
  SalvoRun fresh = RunSalvo(play + " --fresh", "fresh_again");
  EXPECT_EQ(fresh.out.rfind("attempt=1 level=1 ", 0), 0u) << fresh.out;

  const std::string other = TempPath("not_a_store.txt");
  std::ofstream(other) << "my notes, not a preference store\n";
  SalvoRun refused = RunSalvo("--headless --autoplay --levels 1 --prefs " + other + " --fresh", "fresh_refused");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--fresh cannot empty"), std::string::npos) << refused.err;
  // The notes must survive unchanged, and no ".corrupt-1" sibling may appear, so the file is
  // neither emptied nor moved aside.
  EXPECT_EQ(ReadFile(other), "my notes, not a preference store\n");
  EXPECT_FALSE(std::filesystem::exists(other + ".corrupt-1"));
}

// Content whose first level cannot be decided: its small ships take a thousand hits, so once
// every cell has been shot both sides fire empty volleys for ever. The run must fail with
// the battle's state, not hang.
TEST(SalvoCommandTest, ALevelThatNeverEndsFailsTheRunWithTheBattlesState) {
  const std::string content = TempPath("endless_content");
  // A copy left by an earlier run has to go first, because the recursive copy fails on files that
  // already exist. Working on a copy also keeps the shipped content unedited for the other tests.
  std::filesystem::remove_all(content);
  std::filesystem::copy(SALVO_TEST_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  const std::string smallFile = content + "/Game/Ships/ShipData.json";
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // assertion catches.
  nlohmann::json small = nlohmann::json::parse(ReadFile(smallFile), nullptr, false);
  ASSERT_FALSE(small.is_discarded());
  // Guards the edit below: if this file came to describe another ship, raising its health might no
  // longer make the level endless and the test would lose its point.
  ASSERT_EQ(small["name"], "Small");
  small["health"] = 1000;
  std::ofstream(smallFile) << small.dump();

  SalvoRun run = RunSalvo("--headless --autoplay --levels 1 --content " + content, "stuck");
  EXPECT_EQ(run.status, 1);
  std::vector<std::string> err = Lines(run.err);
  ASSERT_FALSE(err.empty());
  // The reason has to be the last line on stderr, after the dump of the battle, so a shell user
  // sees it first.
  EXPECT_EQ(err.back(),
            "salvo: autoplay failed: attempt 1 (level 1, Tutorial_1) did not end within 30 minutes of game time");
  EXPECT_NE(run.err.find("battle state at frame"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("stage 1 of 1"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("turns: loop running"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("side 0 (human): field 0, ships placed yes"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("ship Boat1"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("spot reached yes"), std::string::npos) << run.err;
  // The attempt line is still printed for a battle that was cut off, with "unfinished" in place of
  // won or lost.
  EXPECT_EQ(run.out.rfind("attempt=1 level=1 scene=Tutorial_1 stages=1/1 result=unfinished", 0), 0u) << run.out;
}

// The attempt line's value of `key` ("coins=40" gives "40").
std::string Field(const std::string& line, const std::string& key) {
  std::smatch m;
  return std::regex_search(line, m, std::regex(" " + key + "=([^ ]*)")) ? m[1].str() : "";
}

// A second run with the same store goes on where the first stopped, and the dump shows what
// the store holds; a file that is no store is named, refused and left as it was.
TEST(SalvoCommandTest, ASecondRunContinuesFromTheStoreAndTheDumpShowsIt) {
  const std::string store = TempPath("continued.sqlite");
  std::filesystem::remove(store);
  SalvoRun first = RunSalvo("--headless --autoplay --levels 2 --seed 3 --fresh --prefs " + store, "continue_first");
  ASSERT_EQ(first.status, 0) << first.err;
  std::vector<std::string> lines = Lines(first.out);
  // Two levels need at least two attempt lines plus the summary. The summary comes last, so the
  // final attempt is the second line from the end.
  ASSERT_GE(lines.size(), 3u);
  const std::string lastAttempt = lines[lines.size() - 2];

  SalvoRun dump = RunSalvo("--dump-prefs --prefs " + store, "continue_dump");
  ASSERT_EQ(dump.status, 0) << dump.err;
  nlohmann::json stored = nlohmann::json::parse(dump.out, nullptr, false);
  ASSERT_TRUE(stored.is_object()) << dump.out;
  // The stored number is the level to play next: two levels won from a fresh store leave 3. The
  // whole object is compared, so the type recorded in the dump is checked too.
  EXPECT_EQ(stored["CUR_LVL"], (nlohmann::json{{"type", "int"}, {"value", 3}}));
  EXPECT_EQ(stored["TUT_SHOOT"]["value"], 1);
  EXPECT_EQ(stored["TUT_SHIPADD"]["value"], 1);
  // The dump and the attempt line report the same balance by separate routes, one read from the
  // store and the other printed by the run, so a balance that was shown but not saved fails here.
  EXPECT_EQ(std::to_string(stored["CURRENCY"]["value"].get<int>()), Field(lastAttempt, "coins"));
  EXPECT_EQ(stored["PLAYER_SHIPS"]["type"], "string");
  EXPECT_EQ(stored["PLAYER_SHIPS"]["value"], Field(lastAttempt, "fleet"));

  SalvoRun second = RunSalvo("--headless --autoplay --levels 1 --seed 3 --prefs " + store, "continue_second");
  ASSERT_EQ(second.status, 0) << second.err;
  // The second process is asked for one level and must open with level 3, the number the dump
  // showed, although its own attempt count starts at 1.
  EXPECT_EQ(Lines(second.out).front().rfind("attempt=1 level=3 scene=Tutorial_3 ", 0), 0u) << second.out;

  const std::string notAStore = TempPath("words.sqlite");
  { std::ofstream(notAStore) << "just words\n"; }
  struct Case {
    std::string file;
    std::string says;
  };
  for (const Case& c : {Case{notAStore, "not a preference store"}, Case{TempPath("absent.sqlite"), "no such file"}}) {
    SalvoRun refused = RunSalvo("--dump-prefs --prefs " + c.file, "dump_refused");
    EXPECT_EQ(refused.status, 1) << c.file;
    EXPECT_EQ(refused.out, "") << c.file;
    EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
  }
  EXPECT_EQ(ReadFile(notAStore), "just words\n");
  // Dumping is a read: asking for a store that does not exist must not create one.
  EXPECT_FALSE(std::filesystem::exists(TempPath("absent.sqlite")));
}

// A file the run would write over the store (itself, through a link, its log), a trace that
// cannot be written and a store another game holds are refused with their reason, and the
// store's rows are the same after each as before.
TEST(SalvoCommandTest, OutputsOverTheStoreAndStoresThatCannotBeUsedAreRefusedWithTheirReason) {
  const std::string store = TempPath("guarded.sqlite");
  const std::string link = TempPath("guarded_link.sqlite");
  const std::string dataDir = TempPath("guarded_data");
  // Leftovers from an earlier run are cleared first: create_symlink fails if the link's name is
  // taken. Removing the link deletes the link itself, not its target. The new link points at
  // nothing until the next run creates the store.
  std::filesystem::remove(store);
  std::filesystem::remove(link);
  std::filesystem::create_directories(dataDir);
  std::filesystem::create_symlink(store, link);
  ASSERT_EQ(RunSalvo("--headless --autoplay --levels 1 --fresh --prefs " + store, "guarded_made").status, 0);
  const std::string before = RunSalvo("--dump-prefs --prefs " + store, "guarded_before").out;
  // Makes sure the store holds real progress. Without this, comparing dumps after each case could
  // pass on a store that had nothing to lose.
  ASSERT_NE(before.find("\"CUR_LVL\":{\"type\":\"int\",\"value\":2}"), std::string::npos) << before;
  const std::string autoplay = "--headless --autoplay --levels 1 ";
  struct Case {
    std::string line;
    int status;
    std::string says;
    bool held = false;  // another game holds the store meanwhile
  };
  // The first five cases name the store as an output directly, through a link, as SQLite's -wal
  // file or as the data folder's own store. /dev/full opens normally but fails on writing, so it
  // tests the write and not the open. A name of 300 characters exceeds the usual limit of 255. In
  // the last case the game gets the link, yet must notice the lock beside the real file.
  const Case cases[] = {
      {autoplay + "--prefs " + store + " --trace " + store, 64, "--trace " + store + " would overwrite the preference store"},
      {autoplay + "--prefs " + store + " --trace " + link, 64, "would overwrite the preference store " + store},
      {autoplay + "--prefs " + link + " --trace " + store + "-wal", 64, "(its -wal file)"},
      {"--prefs " + store + " --screenshot " + link, 64, "--screenshot " + link + " would overwrite the preference store"},
      {"--data-dir " + dataDir + " --screenshot " + dataDir + "/prefs.sqlite", 64, "would overwrite the preference store"},
      {autoplay + "--trace /dev/full", 1, "salvo: the trace file /dev/full could not be written: no space left on device"},
      {"--headless --prefs " + TempPath(std::string(300, 'n')), 2, "cannot be used: file name too long"},
      {"--headless --prefs " + store, 1, "held by another running game", true},
      {autoplay + "--prefs " + link, 1, "--prefs " + link + " cannot be used", true},
  };
  for (const Case& c : cases) {
    int holder = -1;
    if (c.held) {
      // The test itself plays the other game by locking the store's .lock file. O_CLOEXEC keeps
      // the descriptor from being inherited by the launched program, which must meet the lock as a
      // stranger. LOCK_NB makes a lock already held fail the test instead of blocking it.
      holder = ::open((store + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }
    SalvoRun run = RunSalvo(c.line, "guarded");
    // Closing the descriptor releases the lock, so the dump below reads a store that nobody holds.
    if (holder >= 0) ::close(holder);
    EXPECT_EQ(run.status, c.status) << c.line << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.line << ": " << run.err;
    // Compared after every case, not once at the end, so a failure names the command line that
    // changed the store.
    EXPECT_EQ(RunSalvo("--dump-prefs --prefs " + store, "guarded_after").out, before) << c.line;
  }
}

// The rewarded advertisement's script decides the lesson's purchase; a purchase that brought
// nothing is not pressed for ever.
TEST(SalvoCommandTest, TheAdsScriptDecidesWhetherTheRewardedPurchasePays) {
  struct Case {
    const char* ads;
    long shipsAfterLevel2;  // the kinds are the seed's draw, the count is the purchase's
  };
  for (const Case& c : {Case{"always", 2}, Case{"never", 1}}) {
    SalvoRun run = RunSalvo(std::string("--headless --autoplay --levels 3 --seed 1 --ads ") + c.ads, "ads");
    ASSERT_EQ(run.status, 0) << c.ads << ": " << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u);
    // Confirms that the second attempt is at level 2, meaning seed 1 won level 1 at once. If a
    // change to the battle alters that, this fails before the ship count can mislead.
    EXPECT_EQ(Field(lines[1], "level"), "2") << lines[1];
    const std::string fleet = Field(lines[1], "fleet");
    // Ship ids are joined by '$', so the ships number one more than the separators:
    // "Boat3A$Boat1A" has one '$' and two ships. With "always" the purchase adds a ship, giving 2;
    // with "never" the count stays at 1 and the run must still finish with status 0.
    EXPECT_EQ(std::count(fleet.begin(), fleet.end(), '$') + 1, c.shipsAfterLevel2) << c.ads << ": " << lines[1];
  }
}

// One short run (two levels), made twice.
class AutoPlayTraceTest : public ::testing::Test {
 protected:
  static constexpr const char* kPlay = "--headless --autoplay --levels 2 --seed 5 --strategy hunt --trace ";

  // Runs once for the whole suite, so the tests below share two launches of the program. They only
  // read the results, which keeps them independent of their order.
  static void SetUpTestSuite() {
    first = RunSalvo(kPlay + TempPath("first.jsonl"), "first");
    second = RunSalvo(kPlay + TempPath("second.jsonl"), "second");
    firstTrace = ReadFile(TempPath("first.jsonl"));
    secondTrace = ReadFile(TempPath("second.jsonl"));
    // A line that is not valid JSON becomes a discarded value instead of throwing here. It stays
    // in the list, so the test of every line can report its number.
    for (const std::string& line : Lines(firstTrace)) records.push_back(nlohmann::json::parse(line, nullptr, false));
  }

  // Returns copies in trace order, so front() is the earliest event of that name. Lines that are
  // not objects are passed over, and an object without "ev" counts as having an empty name.
  static std::vector<nlohmann::json> Named(const std::string& ev) {
    std::vector<nlohmann::json> out;
    for (const auto& r : records) {
      if (r.is_object() && r.value("ev", "") == ev) out.push_back(r);
    }
    return out;
  }

  static inline SalvoRun first;
  static inline SalvoRun second;
  static inline std::string firstTrace;
  static inline std::string secondTrace;
  static inline std::vector<nlohmann::json> records;
};

TEST_F(AutoPlayTraceTest, TheSameSeedGivesTheSameTraceAndTheSameOutput) {
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_FALSE(firstTrace.empty());
  // Compared as a plain condition because EXPECT_EQ would print both complete traces on a
  // mismatch.
  EXPECT_TRUE(firstTrace == secondTrace) << "the traces differ";
  EXPECT_EQ(WithoutWallTimes(first.out), WithoutWallTimes(second.out));
  EXPECT_EQ(firstTrace.find("wall"), std::string::npos);
}

TEST_F(AutoPlayTraceTest, EveryLineIsAnObjectWithFrameTimeAndEvent) {
  ASSERT_FALSE(records.empty());
  long long lastFrame = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const nlohmann::json& r = records[i];
    ASSERT_TRUE(r.is_object()) << "line " << i + 1;
    ASSERT_TRUE(r.contains("f") && r["f"].is_number_integer()) << r.dump();
    ASSERT_TRUE(r.contains("t") && r["t"].is_number()) << r.dump();
    ASSERT_TRUE(r.contains("ev") && r["ev"].is_string()) << r.dump();
    long long frame = r["f"].get<long long>();
    // Equal frames are allowed, since several events can happen in one frame; going backwards is
    // not.
    EXPECT_GE(frame, lastFrame) << r.dump();
    // Time must follow from the frame number: frame 90 is 1.5 s. The tolerance is far below one
    // frame, about 0.0167 s, so being a single frame off fails.
    EXPECT_NEAR(r["t"].get<double>(), static_cast<double>(frame) / 60.0, 0.002) << r.dump();  // the 1/60 s clock
    lastFrame = frame;
  }
}

TEST_F(AutoPlayTraceTest, TheBattlesRecordsAppearWithTheirFields) {
  for (const char* ev :
       {"level_loaded", "ships_placed", "stage", "turn_started", "turn_ended", "launch", "ship_damaged",
        "ship_destroyed", "ON_TARGET_UPDATE", "ON_AMMO_HIT", "ON_AMMO_MISS", "ON_LEVEL_END", "ON_INPUT"}) {
    EXPECT_FALSE(Named(ev).empty()) << ev;
  }
  // Held as a non-const copy: operator[] then turns a missing key into null, which fails the type
  // check below. On a const object a missing key would be undefined behaviour.
  nlohmann::json placed = Named("ships_placed").front();
  EXPECT_TRUE(placed["side"].is_number_integer() && placed["field"].is_number_integer());
  ASSERT_TRUE(placed["size"].is_array() && placed["size"].size() == 2);
  ASSERT_FALSE(placed["ships"].empty());
  for (const char* key : {"name", "id", "decks", "health", "shots", "cells"})
    EXPECT_TRUE(placed["ships"][0].contains(key)) << key;
  // A ship covers one cell for each deck, so the list of cells and the deck count must agree.
  EXPECT_EQ(placed["ships"][0]["cells"].size(), placed["ships"][0]["decks"].get<std::size_t>());
  nlohmann::json hit = Named("ON_AMMO_HIT").front();
  EXPECT_EQ(hit["ammo"]["kind"], "CannonBallController");
  EXPECT_EQ(hit["ammo"]["target"].size(), 3u);
  EXPECT_TRUE(Named("ON_LEVEL_END").front()["value"].is_boolean());
  nlohmann::json input = Named("ON_INPUT").front()["input"];
  EXPECT_TRUE(input["state"].is_number_integer() && input["start"].size() == 2 && input["end"].size() == 2);
  EXPECT_EQ(Named("level_loaded").front()["scene"], "Tutorial_1");
  EXPECT_TRUE(Named("ship_destroyed").front()["health"].get<double>() <= 0.0);
}

// The human side's volleys go where its taps marked cells: the marks raised in its turn.
TEST_F(AutoPlayTraceTest, EachHumanVolleyAimsAtTheCellsMarkedInItsTurn) {
  std::vector<nlohmann::json> marked;
  bool humanTurn = false;
  int volleys = 0;
  for (const auto& r : records) {
    const std::string ev = r["ev"];
    if (ev == "turn_started") {
      humanTurn = r["side"] == 0;
      // Marks count for one turn only. Those raised while the other side plays are not collected
      // either, so each volley is compared with the human's own taps.
      marked.clear();
    } else if (ev == "ON_TARGET_UPDATE" && humanTurn) {
      marked.push_back(r["cell"]);
    } else if (ev == "launch" && r["side"] == 0) {
      // JSON arrays compare in order, so the targets must be the marked cells in the order of
      // marking: marks A then B require [A, B], and [B, A] fails.
      EXPECT_EQ(r["targets"], nlohmann::json(marked)) << r.dump();
      ++volleys;
    }
  }
  // Without this the test would pass on a trace with no human launch at all.
  EXPECT_GT(volleys, 0);
}

TEST_F(AutoPlayTraceTest, OneAttemptLinePerLevelPlayedWithItsResult) {
  std::vector<std::string> out = Lines(first.out);
  std::vector<nlohmann::json> ends = Named("ON_LEVEL_END");
  // One line for each finished level plus the summary. The sizes must match before the loop, which
  // pairs line i with the i-th level end.
  ASSERT_EQ(out.size(), ends.size() + 1);  // and the summary
  for (std::size_t i = 0; i < ends.size(); ++i) {
    std::string result = ends[i]["value"].get<bool>() ? " result=won " : " result=lost ";
    // Attempts are numbered from 1, so entry 0 belongs to "attempt=1 ". The closing space keeps 1
    // from matching 10.
    EXPECT_EQ(out[i].rfind("attempt=" + std::to_string(i + 1) + " ", 0), 0u) << out[i];
    EXPECT_NE(out[i].find(result), std::string::npos) << out[i];
  }
  // Only the start is compared, so the summary may carry more after the strategy. The attempt
  // count comes from the trace because a lost level is played again, so it can exceed the two
  // levels.
  EXPECT_EQ(
      out.back().rfind("won 2 of 2 levels in " + std::to_string(ends.size()) + " attempts (seed 5, strategy hunt)", 0),
      0u)
      << out.back();
}

// Every change of a stored value is in the trace; the last attempt line shows the balance
// and the fleet the store holds at the end.
TEST_F(AutoPlayTraceTest, StoredChangesAppearAsPrefsLines) {
  std::map<std::string, nlohmann::json> last;
  for (const auto& r : Named("prefs")) {
    ASSERT_TRUE(r["key"].is_string()) << r.dump();
    ASSERT_TRUE(r.contains("value")) << r.dump();
    // Later lines overwrite earlier ones, so after the loop the map holds the final value of each
    // key that changed.
    last[r["key"]] = r["value"];
  }
  EXPECT_EQ(last["TUT_SHOOT"], 1);
  EXPECT_EQ(last["CUR_LVL"], 3);
  std::vector<std::string> out = Lines(first.out);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(std::to_string(last["CURRENCY"].get<int>()), Field(out[out.size() - 2], "coins"));
  EXPECT_EQ(last["PLAYER_SHIPS"], Field(out[out.size() - 2], "fleet"));
}

}  // namespace

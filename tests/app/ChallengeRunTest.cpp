// A challenge played by the auto-player as a shell starts it: the player's store file is
// left byte for byte as it was, the win screen's figures are the battle's own (the human
// side's turns and shots in the trace), and a bad link plays the player's own game with the
// line saying why.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/app/SalvoProcess.h"

namespace {

using app_test::ReadFile;
using app_test::RunSalvo;
using app_test::SalvoRun;
using app_test::TempPath;

// The player's store after a level of their own game.
std::string PlayersStore(const std::string& name) {
  const std::string store = TempPath(name + ".sqlite");
  std::filesystem::remove(store);
  SalvoRun own = RunSalvo("--headless --autoplay --levels 1 --strategy hunt --prefs " + store, name + "_own");
  EXPECT_EQ(own.status, 0) << own.err;
  return store;
}

// The human side's (side 0) turns and projectiles in the trace.
std::string TracedFigures(const std::string& trace) {
  int turns = 0, shots = 0;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    if (event.value("side", -1) != 0) continue;
    if (event["ev"] == "turn_started") ++turns;
    if (event["ev"] == "launch") shots += static_cast<int>(event["targets"].size());
  }
  return std::to_string(turns) + " turns, " + std::to_string(shots) + " shots";
}

TEST(ChallengeRunTest, AChallengeLeavesThePlayersStoreAsItWas) {
  const std::string store = PlayersStore("untouched");
  const std::string before = ReadFile(store);
  ASSERT_FALSE(before.empty());
  SalvoRun run = RunSalvo("--headless --autoplay --strategy hunt --challenge '?challenge=5-77&turns=3&shots=3' --prefs " +
                              store,
                          "untouched_challenge");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("challenge 5-77 won in "), std::string::npos) << run.out;
  EXPECT_EQ(ReadFile(store), before) << "the challenge wrote into the player's store";
  for (const char* beside : {"-wal", "-journal"}) EXPECT_FALSE(std::filesystem::exists(store + beside)) << beside;
}

struct WinCase {
  const char* link;
  const char* secondLine;  // what the win screen says of a friend's figures after " | ", "" for none
};

TEST(ChallengeRunTest, TheWinScreenShowsTheTurnsAndShotsTakenAndTheFiguresToBeat) {
  const WinCase cases[] = {
      {"4-12345", ""},
      {"?challenge=4-12345&turns=99&shots=99", "You beat 99 turns, 99 shots!"},
      {"?challenge=4-12345&turns=1&shots=1", "To beat: 1 turn, 1 shot"},
  };
  for (const WinCase& c : cases) {
    const std::string trace = TempPath("challenge_figures.jsonl");
    SalvoRun run = RunSalvo(std::string("--headless --autoplay --strategy hunt --challenge '") + c.link + "' --trace " + trace,
                            "challenge_figures");
    ASSERT_EQ(run.status, 0) << c.link << ": " << run.err;
    const std::string figures = TracedFigures(ReadFile(trace));
    EXPECT_NE(run.out.find("challenge 4-12345 won in " + figures + ": https://salvo.example/?challenge=4-12345&turns="),
              std::string::npos)
        << c.link << ": " << run.out;
    const std::string screen = "win screen: You took " + figures + (*c.secondLine ? std::string(" | ") + c.secondLine : "") + "\n";
    EXPECT_NE(run.out.find(screen), std::string::npos) << c.link << " wanted " << screen << " in:\n" << run.out;
  }
}

TEST(ChallengeRunTest, ABadLinkPlaysThePlayersOwnGameAndSaysWhy) {
  const std::string store = PlayersStore("bad_link");
  const std::string before = ReadFile(store);
  SalvoRun run = RunSalvo("--headless --autoplay --levels 1 --strategy hunt --challenge 99-1 --prefs " + store, "bad_link_run");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("challenge link not opened: there is no level 99 (levels run from 1 to 21)\n"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.out.find("challenge "), std::string::npos) << run.out;
  // The player's second level, played on and stored.
  EXPECT_NE(run.out.find("level=2 "), std::string::npos) << run.out;
  EXPECT_NE(ReadFile(store), before);
}

}  // namespace

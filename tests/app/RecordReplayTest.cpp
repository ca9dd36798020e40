// Recording a session's input and replaying it: a recording made by the auto-player replays
// headless to the same trace, byte for byte (fresh profiles and a stored one, phone screens,
// skip taps, unpaid advertisements), and a recording of another build or content, or a
// damaged one, is refused with exit 2 and one line that says why (file and line).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/Recording.h"
#include "tests/app/SalvoProcess.h"

namespace {

using app_test::ReadFile;
using app_test::RunSalvo;
using app_test::SalvoRun;
using app_test::TempPath;

// The attempt lines without their wall-clock times, and without the auto-player's own
// counts of purchases and merges, which a replay cannot know.
std::string Attempts(const std::string& out) {
  // Two passes. The first cuts the fields out of each attempt line; the second cuts from the word
  // won or replayed through the newline, since a played run and a replay end with different
  // summaries. Text left by both passes must then be equal.
  std::string lines = std::regex_replace(out, std::regex(" bought=[0-9]+ merged=[0-9]+| wall_ms=[0-9]+"), "");
  return std::regex_replace(lines, std::regex("(won|replayed) [^\n]*\n"), "");
}

// Binary mode writes newlines as given. The unnamed stream closes at the end of the statement, so
// the file is complete before the program is started on it.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Session {
  const char* name;
  const char* options;
  bool storedProfile;  // played on from a store an earlier run left
};

TEST(RecordReplayTest, ReplaysTheRecordedRunToTheSameTraceByteForByte) {
  const Session sessions[] = {
      {"seed1", "--levels 3 --seed 1 --strategy random", false},
      {"seed2_phone_skips", "--levels 2 --seed 2 --strategy hunt --size 360x640 --skip-taps --ads never", false},
      {"seed3_stored", "--levels 2 --seed 3 --strategy hunt --ads alternate", true},
  };
  for (const Session& s : sessions) {
    SCOPED_TRACE(s.name);
    const std::string name = s.name;
    // Stays empty for a fresh session, so no --prefs option is passed at all.
    std::string store;
    if (s.storedProfile) {
      store = " --prefs " + TempPath(name + ".sqlite");
      // TempPath gives the same folder for the whole process, so a repeated test would otherwise
      // go on from its own earlier store.
      std::filesystem::remove(TempPath(name + ".sqlite"));
      ASSERT_EQ(RunSalvo("--headless --autoplay --levels 3 --seed 9" + store, name + "_before").status, 0);
    }
    const SalvoRun played = RunSalvo(std::string("--headless --autoplay ") + s.options + store + " --record " +
                                         TempPath(name + ".rec") + " --trace " + TempPath(name + ".played"),
                                     name + "_play");
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string recording = ReadFile(TempPath(name + ".rec"));
    // The header says fresh only when the run began without stored values: for seed3_stored the
    // text must be absent, for the other two it must be there.
    EXPECT_EQ(recording.find("\"store\":\"fresh\"") == std::string::npos, s.storedProfile) << recording.substr(0, 400);
    // The replay is given neither the session's options nor its store. Seed, screen size,
    // advertisement choice and stored values have to come out of the recording.
    const SalvoRun replayed =
        RunSalvo("--headless --replay " + TempPath(name + ".rec") + " --trace " + TempPath(name + ".replayed"), name + "_replay");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const std::string trace = ReadFile(TempPath(name + ".played"));
    // ReadFile gives an empty string for a file it cannot open, so without this check two missing
    // traces would compare equal.
    EXPECT_GT(trace.size(), 1000u);
    // Compared inside EXPECT_TRUE so that a failure prints the short message; EXPECT_EQ would
    // print both traces.
    EXPECT_TRUE(trace == ReadFile(TempPath(name + ".replayed"))) << "the replay's trace differs";
    EXPECT_EQ(Attempts(replayed.out), Attempts(played.out));
    EXPECT_NE(replayed.out.find("replayed "), std::string::npos) << replayed.out;
  }
}

// The parts of a good recording, to damage one at a time.
struct Good {
  // The first line with its newline. Each part keeps its newline, so header + events + end gives
  // the file back and the parts can be joined in other ways.
  std::string header;
  std::string events;  // every line between the first and the last
  std::string end;
};

// Records one short run and cuts its text in three. The text must end with a newline, as the
// search for the last line relies on it.
Good MakeGood() {
  const std::string file = TempPath("good.rec");
  const SalvoRun run = RunSalvo("--headless --autoplay --levels 1 --seed 4 --record " + file, "good");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string text = ReadFile(file);
  const std::size_t first = text.find('\n') + 1;
  // Starting at size - 2 steps over the file's final newline. For "H\nE\nZ\n", of size 6, the
  // search from 4 finds the newline at 3, so last is 4; first is 2, and the parts are "H\n", "E\n"
  // and "Z\n".
  const std::size_t last = text.rfind('\n', text.size() - 2) + 1;
  return {text.substr(0, first), text.substr(first, last - first), text.substr(last)};
}

// Changes the first occurrence only. When the text to change is absent the test fails and the text
// comes back as it was, so a case cannot pass for damage that was never done.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(RecordReplayTest, RefusesRecordingsOfAnotherBuildOrContentAndDamagedOnes) {
  const Good good = MakeGood();
  // The pattern spans the whole header with its newline, which the dot does not match, so the
  // result is the bare value. A header that does not match would come back whole.
  const std::string version = std::regex_replace(good.header, std::regex(R"re(.*"version":"([^"]*)".*\n)re"), "$1");
  const std::string content = std::regex_replace(good.header, std::regex(R"re(.*"content":"([^"]*)".*\n)re"), "$1");
  // Keeps its newline, so it can stand as a full line after the end line; another case cuts it in
  // half.
  const std::string firstEvent = good.events.substr(0, good.events.find('\n') + 1);
  struct Case {
    const char* name;
    std::string text;
    std::string reason;  // a part of the one line on the error stream
  };
  const Case cases[] = {
      {"version", Replace(good.header, version, "0.9+000000000000") + good.events + good.end,
       "was recorded by version 0.9+000000000000; this is version " + version},
      {"content", Replace(good.header, content, "0123456789abcdef") + good.events + good.end,
       "was recorded with other content (hash 0123456789abcdef; this content's is " + content + ")"},
      {"cut_short", good.header + good.events, "the recording stops before its end line (cut short?)"},
      {"half_a_line", good.header + firstEvent.substr(0, firstEvent.size() / 2) + "\n" + good.end,
       ": line 2: invalid JSON"},
      {"not_a_recording", "{\"f\":1}\n", ": line 1: not a recording of this game's input"},
      {"empty", "", ": line 1: the file is empty"},
      {"frames_back", good.header + good.events + "{\"f\":1,\"ev\":\"key\",\"key\":\"Escape\"}\n" + good.end,
       "comes after frame"},
      {"unknown_event", good.header + "{\"f\":2,\"ev\":\"jump\"}\n" + good.events + good.end, ": line 2: unknown event \"jump\""},
      {"bad_finger", good.header + "{\"f\":2,\"ev\":\"down\",\"finger\":\"one\",\"x\":1,\"y\":2}\n" + good.end,
       ": line 2: \"finger\" must be a whole number"},
      {"bad_store", Replace(good.header, "\"store\":\"fresh\"", "\"store\":{\"CURRENCY\":{\"type\":\"int\",\"value\":\"x\"}}") +
                        good.end,
       ": line 1: store key \"CURRENCY\" must be"},
      {"after_end", good.header + good.end + firstEvent, "comes after the end line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = TempPath(std::string(c.name) + ".rec");
    Write(file, c.text);
    const SalvoRun run = RunSalvo("--headless --replay " + file, c.name);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("salvo: --replay " + file), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    // One newline means one line: the refusal must not be followed by further messages.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  const SalvoRun missing = RunSalvo("--headless --replay " + TempPath("no-such.rec"), "missing");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot be read"), std::string::npos) << missing.err;
}

TEST(RecordReplayTest, ChangedContentIsAnotherContent) {
  const std::string folder = TempPath("changed-content");
  // The copy below does not overwrite, so files left in the folder would make it throw.
  std::filesystem::remove_all(folder);
  std::filesystem::copy(SALVO_TEST_CONTENT_DIR, folder, std::filesystem::copy_options::recursive);
  const std::string file = TempPath("content.rec");
  ASSERT_EQ(RunSalvo("--headless --autoplay --levels 1 --seed 5 --record " + file, "content_play").status, 0);
  // Only the copy is changed. The recording was made with the default content, so the extra
  // newline is all that sets the two apart.
  std::ofstream(folder + "/Game/Layout/SettingsPanel.json", std::ios::app) << "\n";  // the same values, other bytes
  const SalvoRun run = RunSalvo("--headless --replay " + file + " --content " + folder, "content_replay");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("was recorded with other content"), std::string::npos) << run.err;
}

TEST(RecordReplayTest, TextKeepsEveryValueExactly) {
  salvo::Recording r;
  // The seed is the largest 64-bit unsigned value, which neither a signed integer nor a double can
  // hold. The string needs its quotes and newline escaped, and 0.1f has no exact binary form.
  r.start = {"1.0+abc", "00ff00ff00ff00ff", true, 18446744073709551615ull, {0x123456789abcdef0ull, 0xfedcba9876543211ull},
             engine::StoredValues{{"A", std::int32_t{-7}}, {"B", 0.1f}, {"C", std::string("x \"y\"\n")}},
             salvo::AdsChoice::Alternate, false, true};
  r.input.startScreen = {1170, 2532, 480.0f};
  using K = engine::InputEvent::Kind;
  // Two events share frame 3 and two share frame 9: equal frames are allowed, and their order must
  // survive.
  r.input.events = {{3, {K::Down, 2, {0.1f, 1234.5677f}}}, {3, {K::Move, 2, {1e-3f, 3.4e5f}}},
                    {9, {K::Cancel, 2, {}}},             {9, {K::Key, 0, {}, engine::Key::F11}}};
  r.input.screens = {{5, {2532, 1170, 480.0f}}};
  r.input.endFrame = 12;
  salvo::Recording back;
  std::string error;
  ASSERT_TRUE(salvo::ParseRecording(salvo::RecordingText(r), back, error)) << error;
  // Equal texts cover the fields not checked one by one. A value lost in writing would be missing
  // from both texts, so the checks below compare with the source values.
  EXPECT_EQ(salvo::RecordingText(back), salvo::RecordingText(r));
  EXPECT_EQ(back.start.seed, r.start.seed);
  EXPECT_EQ(back.start.random.increment, r.start.random.increment);
  EXPECT_EQ(back.start.store, r.start.store);
  ASSERT_EQ(back.input.events.size(), 4u);
  EXPECT_EQ(back.input.events[0].event.position.y, 1234.5677f);
  EXPECT_EQ(back.input.events[1].event.position.x, 1e-3f);
  EXPECT_EQ(back.input.events[3].event.key, engine::Key::F11);
  EXPECT_EQ(back.input.screens[0].frame, 5);
  EXPECT_EQ(back.input.endFrame, 12);
}

}  // namespace

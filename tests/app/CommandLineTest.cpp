/*
 * Feeds word lists to the command line parser and checks what comes back: an error text for
 * refused lines, or a mode and its values with an empty error for accepted ones. The last test
 * goes the other way, taking option names out of the help text and parsing each of them, so help
 * and parser cannot drift apart unnoticed on a listed name. Nothing is launched and no file is
 * opened by the tests themselves; names such as "p" or "s.png" are plain text here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using salvo::CommandLine;
using salvo::RunMode;
using salvo::TargetChoice;
using salvo::AdsChoice;

CommandLine ParseWords(std::vector<std::string> words) {
  // The program name takes the first place, as in a real argument list, so the cases leave it out.
  // No null pointer closes the list: the parser has to stop at the count.
  std::vector<const char*> argv{"salvo"};
  // These pointers reach into the parameter's own strings, which are gone once the call returns.
  // The callers read the result after that, so its fields must hold their own copies of the text.
  for (const std::string& w : words) argv.push_back(w.c_str());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

struct BadLine {
  std::vector<std::string> words;
  // Matched as a part of the error, so rows can share one range text without repeating the whole
  // message.
  const char* says;  // words of the error line
};

TEST(CommandLineTest, BadLinesAreRefusedWithAReason) {
  // Rows about an option's value come with the companions that option needs, so that the value is
  // what fails: "--levels 0" is given with --headless and --autoplay. A word starting with two
  // dashes is not swallowed as a value (--prefs --fresh), but "-3" is taken as one and fails on
  // its range. 18446744073709551616 is one more than an unsigned 64-bit number can hold. Signs,
  // spaces and trailing letters are refused, not skipped.
  const BadLine cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"levels"}, "unknown option"},
      {{"--headless", "--autoplay", "--levels"}, "--levels needs a value"},
      {{"--headless", "--autoplay", "--levels", "0"}, "from 1 to 1000"},
      {{"--headless", "--autoplay", "--levels", "1000000"}, "from 1 to 1000"},
      {{"--headless", "--autoplay", "--levels", "-3"}, "from 1 to 1000"},
      {{"--headless", "--autoplay", "--levels", "5x"}, "from 1 to 1000"},
      {{"--headless", "--autoplay", "--levels", " 5"}, "from 1 to 1000"},
      {{"--seed", "seven"}, "--seed takes a whole number"},
      {{"--seed", "-1"}, "--seed takes a whole number"},
      {{"--seed", "+1"}, "--seed takes a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
      {{"--seed", ""}, "--seed takes a whole number"},
      {{"--frames", "0"}, "from 1 to 10000000"},
      {{"--headless", "--autoplay", "--strategy", "smart"}, "random or hunt"},
      {{"--prefs", "--fresh"}, "--prefs needs a value, not the option"},
      {{"--content", ""}, "--content needs a non-empty value"},
      {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
      {{"--autoplay", "--levels", "3"}, "add --headless"},
      {{"--levels", "3"}, "--levels needs --autoplay"},
      {{"--headless", "--fresh"}, "--fresh needs --autoplay"},
      {{"--headless", "--autoplay", "--frames", "10"}, "--frames is for the window"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot is for the window"},
      {{"--headless", "--autoplay", "--data-dir", "d"}, "--data-dir does not go with --autoplay"},
      {{"--validate-content", "--seed", "1"}, "--seed does not go with --validate-content"},
      {{"--validate-content", "--headless", "--autoplay"}, "does not go with --validate-content"},
      {{"--help", "--seed", "1"}, "--seed does not go with --help"},
      {{"--headless", "--autoplay", "--ads", "sometimes"}, "--ads is always, never or alternate"},
      {{"--headless", "--ads", "never"}, "--ads needs --autoplay"},
      {{"--dump-prefs"}, "--dump-prefs needs --prefs FILE"},
      {{"--dump-prefs", "--prefs", "p", "--seed", "1"}, "--seed does not go with --dump-prefs"},
      {{"--dump-prefs", "--prefs", "p", "--frames", "3"}, "--frames does not go with --dump-prefs"},
      {{"--balance"}, "--balance needs --seeds N"},
      {{"--balance", "--seeds", "0"}, "--seeds takes a whole number from 1 to 100000"},
      {{"--balance", "--seeds", "3", "--jobs", "0"}, "--jobs takes a whole number from 1 to 256"},
      {{"--balance", "--seeds", "3", "--out", ""}, "--out needs a non-empty value"},
      {{"--balance", "--seeds", "3", "--seed", "1"}, "--seed does not go with --balance"},
      {{"--balance", "--seeds", "3", "--headless"}, "--headless does not go with --balance"},
      {{"--seeds", "3"}, "--seeds needs --balance"},
      {{"--headless", "--autoplay", "--jobs", "2"}, "--jobs needs --balance"},
      {{"--screenshot-at", "ON_AMMO_HIT+x", "--screenshot", "s.png", "--frames", "9"}, "is NAME[:ARG][+FRAMES]"},
      {{"--screenshot-at", ":1+4", "--screenshot", "s.png", "--frames", "9"}, "is NAME[:ARG][+FRAMES]"},
      {{"--screenshot-at", "stage:2", "--frames", "9"}, "--screenshot-at needs --screenshot FILE and --frames N"},
      {{"--headless", "--autoplay", "--press", "StartButton"}, "--press is for the window"},
      {{"--challenge", "4-2", "--level", "4"}, "--level does not go with --challenge"},
      {{"--challenge", "4-2", "--seed", "2"}, "--seed does not go with --challenge"},
      {{"--headless", "--autoplay", "--challenge", "4-2", "--prefs", "p", "--fresh"}, "--fresh does not go with --challenge"},
      {{"--headless", "--challenge", "4-2"}, "--challenge needs --autoplay"},
      {{"--challenge"}, "--challenge needs a value"},
  };
  for (const BadLine& c : cases) {
    CommandLine line = ParseWords(c.words);
    std::string shown;
    // Brackets keep empty words and stray spaces visible in a failure: --seed with an empty value
    // shows as [--seed][].
    for (const std::string& w : c.words) shown += "[" + w + "]";
    EXPECT_NE(line.error.find(c.says), std::string::npos) << shown << " gave: " << line.error;
  }
}

TEST(CommandLineTest, GoodLinesGiveTheirModeAndValues) {
  // Uses the upper limits themselves: the largest 64-bit seed and 10000000 frames, so a limit that
  // is one too tight fails here.
  CommandLine window = ParseWords({"--content", "c", "--data-dir", "d", "--prefs", "p", "--seed",
                                   "18446744073709551615", "--frames", "10000000", "--screenshot", "s.png"});
  EXPECT_EQ(window.error, "");
  EXPECT_EQ(window.mode, RunMode::Window);
  EXPECT_EQ(window.contentDir, "c");
  EXPECT_EQ(window.dataDir, "d");
  EXPECT_EQ(window.prefsFile, "p");
  EXPECT_EQ(window.seed, 18446744073709551615ull);
  EXPECT_EQ(window.frames, 10000000);
  EXPECT_EQ(window.screenshot, "s.png");
  CommandLine moment = ParseWords({"--screenshot-at", "ON_LEVEL_END:false+120", "--screenshot", "s.png", "--frames",
                                   "9000", "--press", "SettingsButton"});
  EXPECT_EQ(moment.error, "");
  EXPECT_EQ(moment.screenshotAt, "ON_LEVEL_END:false+120");
  EXPECT_EQ(moment.press, "SettingsButton");
  // The link's own checks come once the catalogue is known (ChallengeLink): any text passes here.
  for (std::vector<std::string> words : {std::vector<std::string>{"--challenge", "4-2", "--prefs", "p"},
                                         {"--headless", "--autoplay", "--challenge", "?challenge=x", "--prefs", "p"}}) {
    CommandLine challenge = ParseWords(words);
    EXPECT_EQ(challenge.error, "") << words[1];
    // Both lines end in "--prefs p", so the challenge text is third from the end: index 1 of four
    // words, index 3 of six.
    EXPECT_EQ(challenge.challenge, words[words.size() - 3]);
  }

  // The other edge of the seed range, 0, together with the highest level count, 1000.
  CommandLine autoplay = ParseWords({"--headless", "--autoplay", "--levels", "1000", "--seed", "0", "--strategy",
                                     "hunt", "--content", "c", "--prefs", "p", "--fresh", "--trace", "t.jsonl",
                                     "--ads", "alternate"});
  EXPECT_EQ(autoplay.error, "");
  EXPECT_EQ(autoplay.mode, RunMode::AutoPlay);
  EXPECT_EQ(autoplay.levels, 1000);
  EXPECT_EQ(autoplay.seed, 0u);
  EXPECT_EQ(autoplay.strategy, TargetChoice::Hunt);
  EXPECT_TRUE(autoplay.fresh);
  EXPECT_EQ(autoplay.traceFile, "t.jsonl");
  EXPECT_EQ(autoplay.ads, AdsChoice::Alternate);
  EXPECT_EQ(ParseWords({"--headless", "--autoplay", "--ads", "never"}).ads, AdsChoice::Never);

  // The two words stand in the opposite order to the line above, so neither may depend on the
  // other coming first.
  CommandLine defaults = ParseWords({"--autoplay", "--headless"});
  EXPECT_EQ(defaults.error, "");
  EXPECT_EQ(defaults.levels, CommandLine::kDefaultLevels);
  EXPECT_EQ(defaults.strategy, TargetChoice::Random);
  // An absent seed stays empty instead of becoming 0, because 0 is a seed a player can ask for.
  EXPECT_FALSE(defaults.seed.has_value());
  EXPECT_FALSE(defaults.fresh);
  EXPECT_EQ(defaults.ads, AdsChoice::Always);

  EXPECT_EQ(ParseWords({}).mode, RunMode::Window);
  EXPECT_EQ(ParseWords({"--headless", "--seed", "3"}).mode, RunMode::Headless);
  EXPECT_EQ(ParseWords({"--validate-content", "--content", "c"}).mode, RunMode::ValidateContent);
  EXPECT_EQ(ParseWords({"--help"}).mode, RunMode::Help);
  CommandLine dump = ParseWords({"--dump-prefs", "--prefs", "p.sqlite"});
  EXPECT_EQ(dump.error, "");
  EXPECT_EQ(dump.mode, RunMode::DumpPrefs);
  EXPECT_EQ(dump.prefsFile, "p.sqlite");

  CommandLine balance = ParseWords({"--balance", "--seeds", "200", "--jobs", "6", "--out", "o", "--content", "c"});
  EXPECT_EQ(balance.error, "");
  EXPECT_EQ(balance.mode, RunMode::Balance);
  EXPECT_EQ(balance.seeds, 200);
  EXPECT_EQ(balance.jobs, 6);
  EXPECT_EQ(balance.outDir, "o");
  EXPECT_EQ(balance.strategy, TargetChoice::Hunt);  // the report's default player
  EXPECT_EQ(ParseWords({"--balance", "--seeds", "1", "--strategy", "random"}).strategy, TargetChoice::Random);
  // Zero can stand for "not given" without confusion, since a typed "--jobs 0" is refused.
  EXPECT_EQ(ParseWords({"--balance", "--seeds", "1"}).jobs, 0);    // the machine's cores
  EXPECT_EQ(ParseWords({"--balance", "--seeds", "1"}).levels, 0);  // the whole catalogue
  EXPECT_EQ(ParseWords({"--balance", "--seeds", "1", "--levels", "12"}).levels, 12);
}

TEST(CommandLineTest, TheHelpHasALineForEveryOption) {
  const std::string help = CommandLine::Help();
  // Without the heading the search gives npos and substr throws, so a renamed heading fails the
  // test at once.
  const std::string options = help.substr(help.find("\noptions:\n"));
  std::size_t lines = 0;
  // Each hit is the newline before an option line. Restarting one character later moves on to the
  // next line, and continuation lines that do not begin with two dashes are passed over.
  for (std::size_t at = options.find("\n  --"); at != std::string::npos; at = options.find("\n  --", at + 1)) {
    const std::size_t end = options.find('\n', at + 1);
    // The text starts after the newline at "at" and stops before the one at "end": for 10 and 50
    // that is 39 characters from 11. The last line may have no newline, and then runs to the end.
    const std::string line = options.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    // Skips the two-space indent and stops at the next space: in "  --seed N" that space is at 8,
    // so 6 characters are taken.
    const std::string name = line.substr(2, line.find(' ', 2) - 2);
    // A name on its own may well be refused, for a missing value for example. Only "unknown
    // option" would show that the help lists something the parser does not know.
    EXPECT_EQ(ParseWords({name}).error.find("unknown option"), std::string::npos) << line;
    // A single space may part an option from its argument, so the description is taken to start
    // after the first run of two spaces, and something must follow it.
    const std::size_t gap = line.find("  ", 2);
    EXPECT_TRUE(gap != std::string::npos && line.find_first_not_of(' ', gap) != std::string::npos)
        << "a line without its text: " << line;
    EXPECT_LE(line.size(), 100u) << line;
    ++lines;
  }
  // Without this, a change in the indent would let the loop find nothing and the test pass
  // unchecked.
  EXPECT_GT(lines, 0u) << help;
  for (const char* name : {"--content", "--autoplay", "--trace", "--dump-prefs", "--help"}) {
    // The loop cannot notice an option the help leaves out, so a few are looked up by name. The
    // closing space keeps a longer name from matching.
    EXPECT_NE(options.find(std::string("\n  ") + name + " "), std::string::npos) << name;
  }
}

}  // namespace

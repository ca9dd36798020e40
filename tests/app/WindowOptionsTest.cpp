// The window's options: the start level, the window size, the auto-player in the window and
// the layout report, and how they are refused where they do not belong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using salvo::CommandLine;
using salvo::RunMode;
using salvo::TargetChoice;

// The argv pointers refer to the strings in words, so the list must not change before Parse
// returns.
CommandLine ParseWords(std::vector<std::string> words) {
  std::vector<const char*> argv{"salvo"};
  for (const std::string& w : words) argv.push_back(w.c_str());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(WindowOptionsTest, BadWindowLinesAreRefusedWithAReason) {
  struct BadLine {
    std::vector<std::string> words;
    const char* says;
  };
  // The size rows go wrong one at a time: a side missing, a side one below 64 or one above 8192, a
  // capital X, a third number, a minus sign. The rows after them use options outside the mode they
  // belong to. Some phrases hold the whole advice, such as adding --headless, so changing that
  // advice means changing the row.
  const BadLine cases[] = {
      {{"--size", "540"}, "--size is WIDTHxHEIGHT with both from 64 to 8192, not \"540\""},
      {{"--size", "540x"}, "WIDTHxHEIGHT"},
      {{"--size", "x960"}, "WIDTHxHEIGHT"},
      {{"--size", "63x960"}, "from 64 to 8192"},
      {{"--size", "540x8193"}, "from 64 to 8192"},
      {{"--size", "540X960"}, "WIDTHxHEIGHT"},
      {{"--size", "540x960x2"}, "WIDTHxHEIGHT"},
      {{"--size", "-540x960"}, "WIDTHxHEIGHT"},
      {{"--level", "0"}, "--level takes a whole number from 1 to 1000"},
      {{"--level", "3", "--prefs", "p.sqlite"}, "--level starts a new profile in memory and does not go with --prefs"},
      {{"--strategy", "hunt"}, "--strategy needs --autoplay"},
      {{"--autoplay", "--fresh"}, "--fresh is for the headless auto-player: add --headless"},
      {{"--headless", "--level", "2"}, "--level is for the window and does not go with --headless"},
      {{"--headless", "--size", "100x100"}, "--size needs --autoplay"},
      {{"--headless", "--print-layout"}, "--print-layout is for the window"},
  };
  for (const BadLine& c : cases) {
    CommandLine line = ParseWords(c.words);
    std::string shown;
    for (const std::string& w : c.words) shown += "[" + w + "]";
    // An accepted line has an empty error, which contains no phrase, so it fails here as well.
    EXPECT_NE(line.error.find(c.says), std::string::npos) << shown << " gave: " << line.error;
  }
}

TEST(WindowOptionsTest, TheHeadlessAutoPlayerTakesAScreenSize) {
  CommandLine sized = ParseWords({"--headless", "--autoplay", "--size", "360x640"});
  EXPECT_EQ(sized.error, "");
  EXPECT_TRUE(sized.sizeGiven);
  EXPECT_EQ(sized.windowWidth, 360);
  EXPECT_EQ(sized.windowHeight, 640);
  // The width and height have defaults even when no size is given, so this flag is what tells a
  // requested size from the default one.
  EXPECT_FALSE(ParseWords({"--headless", "--autoplay"}).sizeGiven);
}

TEST(WindowOptionsTest, AWindowRunTakesItsLevelSizeAutoPlayerAndLayoutReport) {
  // The level and both sides sit exactly on their limits, 1000, 64 and 8192, which shows that the
  // ranges include their ends.
  CommandLine line = ParseWords({"--autoplay", "--strategy", "hunt", "--level", "1000", "--size", "64x8192", "--frames",
                                 "30", "--screenshot", "s.png", "--print-layout", "--seed", "4"});
  EXPECT_EQ(line.error, "");
  // --autoplay alone keeps the window and only sets a flag; together with --headless it selects
  // the AutoPlay mode, as the last check of this test shows.
  EXPECT_EQ(line.mode, RunMode::Window);
  EXPECT_TRUE(line.autoplay);
  EXPECT_EQ(line.strategy, TargetChoice::Hunt);
  EXPECT_EQ(line.level, 1000);
  EXPECT_EQ(line.windowWidth, 64);
  EXPECT_EQ(line.windowHeight, 8192);
  EXPECT_TRUE(line.printLayout);

  CommandLine plain = ParseWords({});
  EXPECT_EQ(plain.mode, RunMode::Window);
  EXPECT_FALSE(plain.autoplay);
  // The option itself refuses 0, so 0 can only mean that no level was asked for.
  EXPECT_EQ(plain.level, 0);
  EXPECT_EQ(plain.windowWidth, 540);
  EXPECT_EQ(plain.windowHeight, 960);
  EXPECT_FALSE(plain.printLayout);
  EXPECT_EQ(ParseWords({"--autoplay", "--headless"}).mode, RunMode::AutoPlay);
}

}  // namespace

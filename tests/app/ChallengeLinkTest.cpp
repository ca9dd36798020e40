// Challenge links as the page's address and the command line give them: a good link's level,
// seed and figures to beat; a bad one's reason; and the link a win shares reads back as the
// same challenge with the figures taken.
#include <gtest/gtest.h>

#include <string>

#include "app/ChallengeLink.h"

namespace {

using salvo::ChallengeLinkRead;
using salvo::ReadChallengeArgument;
using salvo::ReadChallengeQuery;

// The refusal texts below spell this number out, and the cases sit on both sides of it: level 21
// is taken and 22 is refused. Change them together.
constexpr int kLevels = 21;

struct GoodLink {
  const char* query;
  ChallengeLink link;
};

TEST(ChallengeLinkTest, GoodLinksGiveTheirLevelSeedAndFigures) {
  // The rows cover what a reader must tolerate: a missing "?", a whole address in front, other
  // keys in between, figures before the challenge, and a "#top" tail that is cut off. Leading
  // zeros drop out, so 007-00042 is level 7, seed 42. The largest accepted numbers are seed
  // 999999999, 999 turns and 9999 shots; the refused rows of the next test go one past each.
  const GoodLink cases[] = {
      {"?challenge=7-12345", {7, 12345, std::nullopt}},
      {"challenge=7-12345&turns=9&shots=31", {7, 12345, ChallengeFigures{9, 31}}},
      {"?shots=31&autotest&challenge=1-0&turns=9", {1, 0, ChallengeFigures{9, 31}}},
      {"?challenge=21-999999999", {21, 999999999, std::nullopt}},
      {"?challenge=007-00042#top", {7, 42, std::nullopt}},
      {"https://example.org/game/?challenge=3-5&turns=999&shots=9999", {3, 5, ChallengeFigures{999, 9999}}},
      {"?challenge=2-8&challenge=99-x", {2, 8, std::nullopt}},  // the first counts
  };
  for (const GoodLink& c : cases) {
    const ChallengeLinkRead read = ReadChallengeQuery(c.query, kLevels);
    EXPECT_TRUE(read.given) << c.query;
    EXPECT_EQ(read.problem, "") << c.query;
    // Must be fatal, since the next line dereferences the optional. It also ends the whole test,
    // so later rows are not tried.
    ASSERT_TRUE(read.link) << c.query;
    EXPECT_EQ(*read.link, c.link) << c.query;
  }
}

struct BadLink {
  const char* query;
  // Searched for inside the problem text, so a row may give only the start of a long message.
  const char* says;
};

TEST(ChallengeLinkTest, BadLinksAreRefusedWithTheirReason) {
  const char* kShape = "the challenge is not LEVEL-SEED";
  const char* kSeed = "the seed is not a whole number from 0 to 999999999";
  const char* kFigures = "turns and shots do not come as a pair";
  // Which reason wins depends on where the text breaks. A second dash (7-1-2) or nothing after the
  // dash (7-) spoils the shape, while 7-12a has the shape and fails on its seed. An overlong level
  // is reported as twelve nines, not echoed in full. "%31" is the escaped form of "1" and is still
  // refused, so seeds are not unescaped. Figures of zero, empty figures and a lone figure all get
  // the pair message.
  const BadLink cases[] = {
      {"?challenge=", kShape},
      {"?challenge", kShape},
      {"?challenge=712345", kShape},
      {"?challenge=seven-1", kShape},
      {"?challenge=-7-1", kShape},
      {"?challenge=7-1-2", kShape},
      {"?challenge=7-", kShape},
      {"?challenge=+7-1", kShape},
      {"?challenge=0-1", "there is no level 0 (levels run from 1 to 21)"},
      {"?challenge=22-1", "there is no level 22 (levels run from 1 to 21)"},
      {"?challenge=99999999999999999999999-1", "there is no level 999999999999 (levels run"},
      {"?challenge=7-1000000000", kSeed},
      {"?challenge=7-12a", kSeed},
      {"?challenge=7- 1", kSeed},
      {"?challenge=7-%31", kSeed},
      {"?challenge=7-1&turns=9", kFigures},
      {"?challenge=7-1&shots=9", kFigures},
      {"?challenge=7-1&turns=0&shots=4", kFigures},
      {"?challenge=7-1&turns=9&shots=lots", kFigures},
      {"?challenge=7-1&turns=1000&shots=4", kFigures},
      {"?challenge=7-1&turns=9&shots=10000", kFigures},
      {"?challenge=7-1&turns=&shots=", kFigures},
  };
  for (const BadLink& c : cases) {
    const ChallengeLinkRead read = ReadChallengeQuery(c.query, kLevels);
    // A bad link still counts as given; that is what separates it from an address with no
    // challenge at all.
    EXPECT_TRUE(read.given) << c.query;
    EXPECT_FALSE(read.link) << c.query;
    EXPECT_NE(read.problem.find(c.says), std::string::npos) << c.query << " gave: " << read.problem;
  }
}

TEST(ChallengeLinkTest, AnAddressWithoutAChallengeIsNoChallenge) {
  // Keys match whole, so "challenges" is not "challenge", and figures without a challenge are
  // ignored instead of being reported as a broken pair.
  for (const char* query : {"", "?", "?autotest&level=4", "?turns=9&shots=31", "?challenges=7-1"}) {
    const ChallengeLinkRead read = ReadChallengeQuery(query, kLevels);
    EXPECT_FALSE(read.given) << query;
    EXPECT_FALSE(read.link) << query;
    EXPECT_EQ(read.problem, "") << query;
  }
}

TEST(ChallengeLinkTest, TheCommandLineTakesLevelSeedOrAWholeLink) {
  ChallengeLinkRead plain = ReadChallengeArgument("4-2", kLevels);
  ASSERT_TRUE(plain.link);
  EXPECT_EQ(*plain.link, (ChallengeLink{4, 2, std::nullopt}));
  ChallengeLinkRead link = ReadChallengeArgument("https://example.org/?challenge=4-2&turns=9&shots=31", kLevels);
  ASSERT_TRUE(link.link);
  EXPECT_EQ(*link.link, (ChallengeLink{4, 2, ChallengeFigures{9, 31}}));
  // A link is read as the page reads it: another key's `challenge=` in it is not the challenge.
  for (const char* bad : {"https://example.org/?level=4", "4", "4-2&turns=9", "x"}) {
    ChallengeLinkRead read = ReadChallengeArgument(bad, kLevels);
    // Unlike the page's address, an argument is always meant as a challenge, so text that holds
    // none, such as "?level=4", is a problem and not silence. The bare form takes no figures:
    // "4-2&turns=9" is refused.
    EXPECT_TRUE(read.given) << bad;
    EXPECT_FALSE(read.link) << bad;
    EXPECT_NE(read.problem, "") << bad;
  }
}

TEST(ChallengeLinkTest, AWinSharesTheSameChallengeWithTheFiguresTaken) {
  const ChallengeLink played{7, 12345, ChallengeFigures{20, 50}};
  // Three sources meet here: the address gives only its part before the query, so its own 1-1
  // vanishes; the played link gives level and seed; the last argument gives the figures, replacing
  // the 20 and 50 that were to be beaten.
  const std::string text = salvo::ChallengeLinkText("https://example.org/play/?challenge=1-1", played, {9, 31});
  EXPECT_EQ(text, "https://example.org/play/?challenge=7-12345&turns=9&shots=31");
  ChallengeLinkRead back = ReadChallengeQuery(text, kLevels);
  ASSERT_TRUE(back.link);
  EXPECT_EQ(*back.link, (ChallengeLink{7, 12345, ChallengeFigures{9, 31}}));
}

TEST(ChallengeLinkTest, FewerTurnsBeatAndShotsBreakATie) {
  const ChallengeFigures friendFigures{9, 31};
  // Turns decide first: 8 turns win despite 40 shots against 31, and 10 turns lose even with a
  // single shot. Shots count only at equal turns, and an exact tie does not beat.
  EXPECT_TRUE((ChallengeFigures{8, 40}).Beats(friendFigures));
  EXPECT_TRUE((ChallengeFigures{9, 30}).Beats(friendFigures));
  EXPECT_FALSE((ChallengeFigures{9, 31}).Beats(friendFigures));
  EXPECT_FALSE((ChallengeFigures{10, 1}).Beats(friendFigures));
  EXPECT_EQ(Challenge::FiguresText({1, 1}), "1 turn, 1 shot");
  EXPECT_EQ(Challenge::Written("Level {level}: beat {figures}", 7, {9, 31}), "Level 7: beat 9 turns, 31 shots");
}

}  // namespace

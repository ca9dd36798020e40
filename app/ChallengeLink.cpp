/*
 * Reads a challenge out of an address or a command-line value, and writes the link that shares
 * one. ReadChallengeArgument brings its value into query form and hands it to ReadChallengeQuery,
 * which cuts out the query, picks values by key and checks level, seed and figures in that order.
 * The first failed check ends the reading through Refused, so `link` and `problem` are not both
 * set.
 */
#include "app/ChallengeLink.h"

#include <charconv>

namespace salvo {

namespace {

constexpr const char* kShape = "the challenge is not LEVEL-SEED (two whole numbers joined by '-')";
constexpr const char* kSeed = "the seed is not a whole number from 0 to 999999999";
constexpr const char* kFigures = "turns and shots do not come as a pair of whole numbers (turns 1 to 999, shots 1 to 9999)";

// Plain decimal digits only, at most `max`.
std::optional<std::uint64_t> Number(std::string_view text, std::uint64_t max) {
  if (text.empty() || text.size() > 20 || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t value = 0;
  auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow is reported in `problem`, and the `end` test refuses trailing characters such as the
  // "a" of "12a".
  if (problem != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

bool Digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The value of the query's first `key`, or nothing when the key is absent.
std::optional<std::string_view> Value(std::string_view query, std::string_view key) {
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    // The npos test ends the loop: npos + 1 wraps to 0, and substr(0) would give the same query
    // again for ever.
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    const std::size_t equals = pair.find('=');
    if (pair.substr(0, equals) != key) continue;
    // A key without '=' is present with an empty value, which is not the same as an absent key.
    return equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
  }
  return std::nullopt;
}

ChallengeLinkRead Refused(std::string problem) {
  ChallengeLinkRead read;
  read.given = true;
  read.problem = std::move(problem);
  return read;
}

std::string UnknownLevel(std::string_view level, int levels) {
  return "there is no level " + std::string(level.substr(0, 12)) + " (levels run from 1 to " + std::to_string(levels) + ")";
}

std::optional<ChallengeFigures> Figures(std::optional<std::string_view> turns, std::optional<std::string_view> shots,
                                        bool& bad) {
  bad = false;
  if (!turns && !shots) return std::nullopt;
  // Both figures start at 1, so 0 can stand for missing, unreadable and too large alike. "turns=5"
  // alone gives t = 5 and s = 0, which is bad.
  const std::uint64_t t = turns ? Number(*turns, kMaxChallengeTurns).value_or(0) : 0;
  const std::uint64_t s = shots ? Number(*shots, kMaxChallengeShots).value_or(0) : 0;
  if (t == 0 || s == 0) {
    bad = true;
    return std::nullopt;
  }
  return ChallengeFigures{static_cast<int>(t), static_cast<int>(s)};
}

}  // namespace

ChallengeLinkRead ReadChallengeQuery(std::string_view query, int levels) {
  if (const std::size_t mark = query.find('?'); mark != std::string_view::npos) query = query.substr(mark + 1);
  if (const std::size_t fragment = query.find('#'); fragment != std::string_view::npos) query = query.substr(0, fragment);
  std::optional<std::string_view> challenge = Value(query, "challenge");
  if (!challenge) return {};
  const std::size_t dash = challenge->find('-');
  if (dash == std::string_view::npos) return Refused(kShape);
  const std::string_view levelText = challenge->substr(0, dash);
  const std::string_view seedText = challenge->substr(dash + 1);
  // A seed with a second '-' breaks the shape ("3-4-5"), while other bad seeds such as "3-abc"
  // pass here and get the seed's own message below.
  if (!Digits(levelText) || seedText.empty() || seedText.find('-') != std::string_view::npos) {
    return Refused(kShape);
  }
  // With no levels the limit is 0, and the one number that passes it, 0, is refused on the next
  // line.
  std::optional<std::uint64_t> level = Number(levelText, static_cast<std::uint64_t>(levels > 0 ? levels : 0));
  if (!level || *level == 0) return Refused(UnknownLevel(levelText, levels));
  std::optional<std::uint64_t> seed = Number(seedText, kMaxChallengeSeed);
  if (!seed) return Refused(kSeed);
  bool badFigures = false;
  std::optional<ChallengeFigures> toBeat = Figures(Value(query, "turns"), Value(query, "shots"), badFigures);
  if (badFigures) return Refused(kFigures);
  ChallengeLinkRead read;
  read.given = true;
  read.link = ChallengeLink{static_cast<int>(*level), *seed, toBeat};
  return read;
}

ChallengeLinkRead ReadChallengeArgument(std::string_view value, int levels) {
  if (value.find('?') != std::string_view::npos) {
    ChallengeLinkRead read = ReadChallengeQuery(value, levels);
    if (!read.given) return Refused(kShape);  // a link without a challenge in it
    return read;
  }
  // The value may carry figures too: "3-42&turns=5&shots=20" becomes an ordinary query. The joined
  // string lives until the call returns, and the result copies what it needs from it.
  return ReadChallengeQuery("challenge=" + std::string(value), levels);
}

std::string ChallengeLinkText(std::string_view address, const ChallengeLink& link, const ChallengeFigures& taken) {
  std::string text(address.substr(0, address.find('?')));
  text += "?challenge=" + std::to_string(link.level) + "-" + std::to_string(link.seed);
  text += "&turns=" + std::to_string(taken.turns) + "&shots=" + std::to_string(taken.shots);
  return text;
}

}  // namespace salvo

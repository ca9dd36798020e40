// Any address a challenge link may come as (typed, cut, mangled by a messenger): reading it
// never crashes, a challenge it gives is within the link's bounds, a refusal always says why,
// and the link a win would share from it reads back as the same challenge with its figures.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ChallengeLink.h"
#include "fuzz/FuzzSupport.h"

using salvo_fuzz::Check;

namespace {

constexpr int kLevels = 21;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  salvo_fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string address = salvo_fuzz::Text(data, size);
  for (const salvo::ChallengeLinkRead& read :
       {salvo::ReadChallengeQuery(address, kLevels), salvo::ReadChallengeArgument(address, kLevels)}) {
    Check(!read.link || read.given, "a challenge read is a challenge given");
    Check(read.link.has_value() == (read.given && read.problem.empty()), "a given link is either good or says why");
    if (!read.link) continue;
    const ChallengeLink& link = *read.link;
    Check(link.level >= 1 && link.level <= kLevels, "the level is one of the catalogue's");
    Check(link.seed <= salvo::kMaxChallengeSeed, "the seed is within its bound");
    if (link.toBeat) {
      Check(link.toBeat->turns >= 1 && link.toBeat->turns <= salvo::kMaxChallengeTurns, "the turns are within their bound");
      Check(link.toBeat->shots >= 1 && link.toBeat->shots <= salvo::kMaxChallengeShots, "the shots are within their bound");
    }
    const ChallengeFigures taken = link.toBeat.value_or(ChallengeFigures{1, 1});
    const salvo::ChallengeLinkRead back =
        salvo::ReadChallengeQuery(salvo::ChallengeLinkText("https://example.org/", link, taken), kLevels);
    Check(back.link && back.link->level == link.level && back.link->seed == link.seed && back.link->toBeat == taken,
          "the shared link reads back as the same challenge with the figures taken");
  }
  return 0;
}

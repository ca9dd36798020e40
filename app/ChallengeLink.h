#pragma once
// Challenge links: the address of the game with a challenge in its query,
//   ADDRESS?challenge=LEVEL-SEED[&turns=T&shots=S]
// LEVEL is the catalogue's level as the player counts it (1 to the catalogue's levels, the
// same number --level takes), SEED a whole decimal number from 0 to kMaxSeed (at most nine
// digits, so a link stays short to read out), and the figures, when a winner sends the link,
// the turns (1 to kMaxTurns) and shots (1 to kMaxShots) taken, both or neither. Numbers are
// plain decimal digits: no sign, no spaces, no leading '+'. Other keys of the query are left
// to their readers; a key given twice counts once, the first time.
//
// A bad link is refused whole with one reason (a fixed text, the numbers of the link in it):
// the game then opens as if the link had no challenge.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/meta/Challenge.h"

namespace salvo {

inline constexpr std::uint64_t kMaxChallengeSeed = 999'999'999;
inline constexpr int kMaxChallengeTurns = 999;
inline constexpr int kMaxChallengeShots = 9999;
// The log line of a refused link starts with this; the reason follows.
inline constexpr const char* kChallengeRefused = "challenge link not opened: ";

struct ChallengeLinkRead {
  bool given = false;                 // the query names a challenge at all
  std::optional<ChallengeLink> link;  // set when the challenge is good
  std::string problem;                // why it is refused, "" when good or not given
};

// `query` is an address's query, with or without its leading '?' (or a whole address:
// what precedes a '?' is skipped). `levels` is the catalogue's number of levels.
ChallengeLinkRead ReadChallengeQuery(std::string_view query, int levels);
// The command line's --challenge value: LEVEL-SEED, or a whole link (anything with a '?').
ChallengeLinkRead ReadChallengeArgument(std::string_view value, int levels);
// `address` (the page's, without a query) with the challenge and the figures taken.
std::string ChallengeLinkText(std::string_view address, const ChallengeLink& link, const ChallengeFigures& taken);

}  // namespace salvo

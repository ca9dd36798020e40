#pragma once
// The auto-player mode of the executable (salvo --headless --autoplay ...). It plays the
// shipped game from its first scene on the simulated clock (kFrameSeconds a frame) with the
// store AutoPlayStore gives, the engine random source seeded with the line's seed (else
// CommandLine::kDefaultAutoPlaySeed), and the AutoPlayer on the human side, until
// `levels` levels have been won (the last one's end screen left with next, so the reward
// and the progress are stored as for a player).
//
// Output: one AttemptLine per attempt on `out` as it ends, then on success
// "won N of N levels in A attempts (seed S, strategy X)". On failure `err` gets the reason
// as its last line, "salvo: autoplay failed: ...": the levels were not won within
// kAttemptsPerLevel * levels attempts, or the game stood still for kAttemptGameSeconds of
// game time counted from the end of the last attempt (a level not decided, an end screen
// not left, a level not loaded), which also ends a level being played as unfinished and
// writes the battle's state (DumpBattle) before the reason.
// With a trace file, the run's trace (TraceWriter) is written there.
//
// Returns the exit status: 0 when the levels were won, 1 on failure, 2 on invalid content.

#include <iosfwd>

#include "app/CommandLine.h"

namespace salvo {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kAttemptsPerLevel = 3;
constexpr double kAttemptGameSeconds = 30.0 * 60.0;

int RunAutoPlay(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace salvo

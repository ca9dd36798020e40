#pragma once
// Challenge: the level a run was started to play from a challenge link, with its seed and,
// when a friend sent it after a win, the friend's figures to beat. A run has at most one; it
// is set once at start-up (by the executable, before the first scene loads) and lasts the
// whole run. While a challenge runs the game plays on a new profile kept in memory: the
// player's own store is never opened.
//
// What the screens do with it (the win screen's Copy link, its Play on) goes through the two
// actions the executable installs with it, since only the executable knows the page's address,
// the clipboard and how to reach the player's own game again. Without an action, the press is
// a log line only.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Function.h"

// What a challenge is scored by: the human side's turns and the shots it fired, in one level.
// Fewer turns is better, and fewer shots between equal turns.
struct ChallengeFigures {
  int turns = 0;
  int shots = 0;

  bool operator==(const ChallengeFigures&) const = default;
  // Strictly better than `other`.
  bool Beats(const ChallengeFigures& other) const;
};

struct ChallengeLink {
  int level = 0;           // the catalogue's level as the player counts it, from 1
  std::uint64_t seed = 0;  // the seed of the game's random source
  std::optional<ChallengeFigures> toBeat;

  bool operator==(const ChallengeLink&) const = default;
};

class Challenge {
 public:
  static constexpr const char* kNoShareAction = "Challenge: no way to share a link here";
  static constexpr const char* kNoLeaveAction = "Challenge: no way back to the player's own game here";

  struct Actions {
    engine::Function<void(const ChallengeFigures&)> share;  // Copy link, with the figures taken
    engine::Function<void()> leave;                         // Play on: back to the player's own game
  };

  static void Begin(const ChallengeLink& link, Actions actions);
  // No challenge any more (tests, and the end of a run).
  static void Clear();
  // The running challenge, or null.
  static const ChallengeLink* Active();

  static void Share(const ChallengeFigures& figures);
  static void Leave();

  // "9 turns, 31 shots" ("1 turn, 1 shot").
  static std::string FiguresText(const ChallengeFigures& figures);
  // An authored text with "{level}" and "{figures}" (FiguresText) written in.
  static std::string Written(std::string text, int level, const ChallengeFigures& figures);
};

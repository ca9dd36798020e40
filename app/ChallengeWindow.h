#pragma once
// ChallengeWindow: what the windowed game's challenge buttons do (Challenge::Actions).
//   Copy link: the link with the figures taken (ShareLink) goes on the clipboard and into
//   the log line kLinkLine; in the browser the page also shows it for a few seconds.
//   Play on: the player's own game again, never with the challenge's profile: in the browser
//   the page's address without its query; on the desktop the program starts over in place
//   (the same executable and arguments, without --challenge), so the store it opens is the
//   player's, untouched by the challenge.

#include <string>
#include <vector>

#include "game/meta/Challenge.h"

namespace salvo {

inline constexpr const char* kLinkLine = "challenge link: ";

// `arguments`: the command line the program was started with, argv[0] first.
Challenge::Actions WindowChallengeActions(const ChallengeLink& link, std::vector<std::string> arguments);

}  // namespace salvo

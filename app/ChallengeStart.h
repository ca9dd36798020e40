#pragma once
// ChallengeStart: what a run does with the challenge link it was started from (the command
// line's --challenge, or the page's address). A good link's level is played with its seed on
// a new profile in memory; a refused one is one warning line (kChallengeRefused and the
// reason; in the page also a short line the player sees over the game) and the normal game.
//
// Call order: OpenChallenge once the content is checked and before the store is installed
// (it reads the catalogue's size only, no progress); then, with an in-memory store installed
// and the game's singletons initialised, BeginChallenge before the first scene loads.

#include <optional>
#include <string>

#include "app/ChallengeLink.h"
#include "game/meta/Challenge.h"

namespace salvo {

// The catalogue's levels as the player counts them: the lessons and every main collection's.
int CatalogueLevels();

// The link's challenge, or nothing (refused links said why).
std::optional<ChallengeLink> OpenChallenge(const ChallengeLinkRead& read);

// Puts the profile at the link's level (StartAtLevel) with the fleet a player would bring to
// it (ChallengeFleets) and begins the challenge.
void BeginChallenge(const ChallengeLink& link, Challenge::Actions actions);

// The link that shares `taken`: from the page's own address in the browser, from the
// layout's shareAddress elsewhere.
std::string ShareLink(const ChallengeLink& link, const ChallengeFigures& taken);

#ifdef __EMSCRIPTEN__
// The page's address's query ("?..."), "" without one.
std::string PageQuery();
// A short line over the page's top that the player sees for a few seconds.
void ShowPageNotice(const std::string& text);
// Opens the page's own address without its query: the player's own game.
void OpenPageWithoutQuery();
#endif

}  // namespace salvo

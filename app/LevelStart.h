#pragma once
// LevelStart: puts the installed preference store's profile at a level of the catalogue, as
// if a new player had won every level before it and left each with next: the catalogue's
// position and collection locks move as the game moves them (LoaderSettings::PassLevel,
// then UpdateLevel, once per level), and the lessons of the levels passed are marked done
// (the tutorial stage index and each lesson's flag). Coins and the fleet stay a new
// player's. Level 1 is the first lesson; past the catalogue's end the game's own wrapping
// applies.
//
// Call once the content is loaded and before the first scene loads; meant for a fresh
// profile (a store in memory).

namespace salvo {

void StartAtLevel(int level);

}  // namespace salvo

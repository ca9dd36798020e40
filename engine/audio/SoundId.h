#pragma once
// The game's sounds, each synthesised at start (SoundBank). Music is the loop played under
// the game; every other one is a short effect.

#include <cstddef>

namespace engine {

enum class SoundId { Fire, Flight, Splash, Hit, Sink, Coin, Button, Music };

inline constexpr std::size_t kSoundCount = 8;

// "Fire", "Flight", ...: for logs and tests.
const char* SoundName(SoundId id);

}  // namespace engine

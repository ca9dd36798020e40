/*
 * Gives each sound a fixed literal name; a value outside the enum matches no case and yields "?"
 * instead of null.
 */
#include "engine/audio/SoundId.h"

namespace engine {

const char* SoundName(SoundId id) {
  switch (id) {
    case SoundId::Fire: return "Fire";
    case SoundId::Flight: return "Flight";
    case SoundId::Splash: return "Splash";
    case SoundId::Hit: return "Hit";
    case SoundId::Sink: return "Sink";
    case SoundId::Coin: return "Coin";
    case SoundId::Button: return "Button";
    case SoundId::Music: return "Music";
  }
  return "?";
}

}  // namespace engine

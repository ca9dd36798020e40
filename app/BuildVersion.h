#pragma once
// The build's version: "<release>+<12 hex digits>", the digits a hash of the game's and the
// engine's sources, so that a recording made by one build is refused by another.

namespace salvo {

const char* BuildVersion();

}  // namespace salvo

#pragma once
// Every asset type the game's content may name, registered once at start-up so content can
// be loaded by name and validated as a whole.

#include <string>
#include <vector>

namespace salvo {

void RegisterContentTypes();
// Asset types that must be present for the game to start.
const std::vector<std::string>& RequiredContentTypes();

}  // namespace salvo

// The game's executable. It checks the content first and refuses to start on a problem;
// the playable battle arrives with the game's own folders.
#include <cstring>
#include <iostream>
#include <string>

#include "app/StartupCheck.h"
#include "engine/assets/AssetDatabase.h"

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--content") == 0) engine::AssetDatabase::SetContentRoot(argv[i + 1]);
  }
  if (!salvo::CheckContent(std::cerr)) return 2;
  std::cout << "Salvo: content is valid; the engine and framework are built, the battle is not playable yet.\n";
  return 0;
}

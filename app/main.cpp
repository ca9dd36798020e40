// The game's executable. The playable game arrives with the battle; for now it says so.
#include <cstdio>

int main() {
  std::puts("Salvo: the engine and framework are built; the game is not playable yet.");
  return 0;
}

/*
 * Keeps the held pointers in a small vector in touch-down order and searches it linearly, by
 * source for lookups and by finger id when choosing a free one.
 */
#include "engine/platform/window/FingerTable.h"

#include <algorithm>

namespace engine {

// If three sources hold 0, 1 and 2 and the second lifts, the next press gets 1 but joins the end
// of the list.
int FingerTable::Press(long source) {
  if (std::optional<int> existing = Find(source)) return *existing;
  int finger = 0;
  while (std::any_of(held.begin(), held.end(), [finger](const Held& h) { return h.finger == finger; })) ++finger;
  held.push_back({source, finger});
  return finger;
}

std::optional<int> FingerTable::Find(long source) const {
  auto it = std::find_if(held.begin(), held.end(), [source](const Held& h) { return h.source == source; });
  if (it == held.end()) return std::nullopt;
  return it->finger;
}

std::optional<int> FingerTable::Lift(long source) {
  auto it = std::find_if(held.begin(), held.end(), [source](const Held& h) { return h.source == source; });
  if (it == held.end()) return std::nullopt;
  int finger = it->finger;
  held.erase(it);
  return finger;
}

std::vector<int> FingerTable::LiftAll() {
  std::vector<int> fingers;
  for (const Held& h : held) fingers.push_back(h.finger);
  held.clear();
  return fingers;
}

}  // namespace engine

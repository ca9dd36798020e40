#pragma once
// FingerTable: the finger ids of the pointers a backend holds down. A pointer source (a
// browser touch identifier, the mouse) gets the lowest id no held pointer uses when it
// touches down and keeps it until it lifts, so the ids stay small and a finger that lifts
// frees its id for the next one. Plain values; the backend owns the table.

#include <optional>
#include <vector>

namespace engine {

class FingerTable {
 public:
  // The source's id: the one it already holds, else the lowest free one.
  int Press(long source);
  // The id the source holds, if it is down.
  std::optional<int> Find(long source) const;
  // Frees the source's id and returns it; nothing when the source was not down.
  std::optional<int> Lift(long source);
  // Every held id, in the order the sources touched down; the table is empty afterwards.
  std::vector<int> LiftAll();
  bool Empty() const { return held.empty(); }

 private:
  struct Held {
    long source;
    int finger;
  };
  std::vector<Held> held;
};

}  // namespace engine

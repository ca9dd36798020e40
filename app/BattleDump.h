#pragma once
// BattleDump: the state of the running battle in plain lines, for a run that gives up on a
// level: the level and its stage, the turn manager (running or not, whose turn), each side
// (kind, field, placed, turn running, ready to end, projectiles in flight) with its ships
// (name, health, position, whether it reached its spot and where it sails), and the screens'
// buttons. Numbers have fixed formats, so the same state gives the same lines.

#include <iosfwd>

namespace salvo {

void DumpBattle(std::ostream& out);

}  // namespace salvo

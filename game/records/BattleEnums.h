#pragma once
// The enumerations shared by the battle code (32-bit integers, stable values).

// Kind of a side; also the sort key of the turn order (humans first).
enum class EPlayerType : int { Human = 0, AI = 1 };

// Kind of sea field; only Grid fields are built.
enum class EFieldType : int { Default = 0, Grid = 1 };

// How the opponent chooses its targets.
enum class EAIShootType : int { Random = 0, Custom = 1 };

// Result shown on a cell: nothing known yet, a shot there missed, a shot there hit a ship.
enum class ECellState : int { None = 0, Missed = 1, Hitted = 2 };

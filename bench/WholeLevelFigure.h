#pragma once
// The battle benchmark's whole-level figure (BattleBench.cpp): how many times faster than
// real time the largest level is played headless, from its scene load to its decision, on
// the simulated clock. Other figures are measured against it in the same run.

namespace bench {

// Plays `plays` seeded plays of the largest level (seeds from 100 on, stuck plays left out)
// and returns their game seconds over their wall seconds; 0 when no play was decided.
double MeasureWholeLevelMultiple(int plays);
// The figure BM_BattleWholeLevel measured last in this run, or 0 when it has not run.
double LastWholeLevelMultiple();

}  // namespace bench

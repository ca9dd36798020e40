#pragma once
// The balance mode of the executable:
//   salvo --balance --seeds N [--levels L] [--strategy hunt|random] [--jobs J] [--out DIR] [--content DIR]
// plays seeds 1..N of the whole catalogue (with --levels, of its first L levels: the runs are
// shorter, and each gives up after 3 x L attempts rather than 3 x the catalogue's), each from a fresh profile in memory, as separate
// auto-player runs of this same executable (`salvo --headless --autoplay --levels L --seed S
// --strategy X`, L the catalogue's levels unless given), J of them at a time (default: the machine's
// cores). A progress line on `err` is rewritten as runs end; then the figures (BalanceStats)
// go to DIR/index.html and DIR/balance.json (BalanceReport; default DIR build/balance) and
// `out` gets one line per level and the report's path.
//
// Returns 0 when the report was written (whatever the runs' results: a run that gave up is
// a figure), 1 when a worker could not be started or the report not written, 2 on invalid
// content.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/BalanceStats.h"
#include "app/CommandLine.h"

namespace salvo {

// The levels of the loaded catalogue in play order: the lessons, then each collection's.
std::vector<CatalogueLevel> LoadedCatalogue();

int RunBalance(const CommandLine& line, const std::string& executable, std::ostream& out, std::ostream& err);

}  // namespace salvo

#pragma once
// BalanceReport: a balance run's figures (BalanceStats) as a page a designer opens from the
// file (index.html: the tables and bar charts drawn as inline SVG, nothing fetched) and as
// JSON (balance.json, the same figures for scripts). The same figures give the same bytes.
//
// balance.json: {"strategy", "seeds", "runsCompleted", "jobs", "collections": [{"name",
//   "levels", "runsCompleted", "meanWinRate", "meanAttempts"}], "levels": [{"level", "scene",
//   "collection", "runsReached", "runsWon", "attempts", "wins", "winRate", "meanAttempts",
//   "attemptsMedian", "attemptsP90" (null: never won at that rank), "turns", "shots", "hits",
//   "gameSeconds", "arrivalCoins", "purchases", "merges"}]}; reals to four decimals.

#include <string>

#include "app/BalanceStats.h"

namespace salvo {

struct BalanceReportInfo {
  int jobs = 0;
  double wallSeconds = 0.0;  // the run's real time, shown on the page only
};

std::string BalanceJson(const BalanceFigures& figures, const BalanceReportInfo& info);
std::string BalanceHtml(const BalanceFigures& figures, const BalanceReportInfo& info);

// Writes DIR/index.html and DIR/balance.json, making DIR (and its parents) when missing;
// returns the problem, or "".
std::string WriteBalanceReport(const std::string& folder, const BalanceFigures& figures,
                               const BalanceReportInfo& info);

}  // namespace salvo

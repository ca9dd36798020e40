/*
 * Turns the key=value text of attempt lines into records, then folds the records of many runs into
 * figures per level and per collection. Aggregate hands each attempt to Count, which adds it to
 * the totals of its level; Figures then makes means and percentiles of those totals, and
 * Collections averages the finished level figures, so it has to come last. Levels are numbered
 * from 1 in the records but indexed from 0 in the vectors.
 */
#include "app/BalanceStats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/NumberText.h"

namespace salvo {

namespace {

// A run that never won a level ranks after every run that did.
constexpr int kNever = std::numeric_limits<int>::max();

// Succeeds only when the whole text is a number. For "12x" it returns false although 12 is already
// stored in `out`, so a caller must not rely on `out` after a failure.
bool ReadInt(std::string_view text, int& out) {
  auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
  return problem == std::errc() && end == text.data() + text.size();
}

// A key that matches nothing here, such as "attempt", is ignored, and a key given twice keeps its
// last value.
void ReadField(AttemptRecord& record, std::string_view key, std::string_view value) {
  if (key == "scene") record.scene = value;
  if (key == "result") record.result = value;
  if (key == "game_s") record.gameSeconds = engine::NumberText::ParseDouble(std::string(value).c_str());
  struct IntField {
    std::string_view key;
    int AttemptRecord::*field;
  };
  static constexpr IntField kInts[] = {{"level", &AttemptRecord::level},        {"turns", &AttemptRecord::turns},
                                       {"shots", &AttemptRecord::shots},        {"hits", &AttemptRecord::hits},
                                       {"coins", &AttemptRecord::coins},        {"coins_in", &AttemptRecord::arrivalCoins},
                                       {"bought", &AttemptRecord::purchases}, {"merged", &AttemptRecord::merges}};
  for (const IntField& f : kInts) {
    // The reset clears a half-read number. An unreadable level therefore becomes 0, which makes
    // ParseAttemptLine reject the whole line.
    if (key == f.key && !ReadInt(value, record.*f.field)) record.*f.field = 0;
  }
}

// The zero count is a normal case: a level that no run reached gets 0 for its means instead of a
// division by zero.
double Mean(double sum, int count) { return count > 0 ? sum / count : 0.0; }

// One run's attempts at one level.
struct LevelRun {
  int attempts = 0;
  bool won = false;
  int arrivalCoins = 0;
  int purchases = 0;
  int merges = 0;
};

// `runs` has one entry per run that reached the level; the other members are sums over every
// attempt, replays included.
struct LevelTotals {
  std::vector<LevelRun> runs;
  int attempts = 0;
  int wins = 0;
  double turns = 0, shots = 0, hits = 0, seconds = 0;
};

// `seen` maps a run's number to its entry in totals.runs. try_emplace offers the next free
// position and keeps it only at the run's first attempt, so if runs 0 and 3 reach the level they
// get entries 0 and 1. Attempts must arrive in the order played, because the first one supplies
// the arrival coins.
void Count(LevelTotals& totals, std::map<std::size_t, std::size_t>& seen, std::size_t run, const AttemptRecord& a) {
  auto [slot, fresh] = seen.try_emplace(run, totals.runs.size());
  if (fresh) totals.runs.push_back({0, false, a.arrivalCoins, 0, 0});
  LevelRun& r = totals.runs[slot->second];
  // Attempts after a win (a replayed level) do not add to the tries it took.
  if (!r.won) ++r.attempts;
  // Set after the increment above, so that the winning attempt itself counts: lost, lost, won
  // gives 3 attempts.
  r.won = r.won || a.Won();
  r.purchases += a.purchases;
  r.merges += a.merges;
  ++totals.attempts;
  totals.wins += a.Won() ? 1 : 0;
  totals.turns += a.turns;
  totals.shots += a.shots;
  totals.hits += a.hits;
  totals.seconds += a.gameSeconds;
}

LevelFigures Figures(const LevelTotals& t) {
  LevelFigures f;
  f.runsReached = static_cast<int>(t.runs.size());
  f.attempts = t.attempts;
  f.wins = t.wins;
  f.winRate = Mean(t.wins, t.attempts);
  f.turns = Mean(t.turns, t.attempts);
  f.shots = Mean(t.shots, t.attempts);
  f.hits = Mean(t.hits, t.attempts);
  f.gameSeconds = Mean(t.seconds, t.attempts);
  std::vector<int> toWin;
  double tries = 0, coins = 0, bought = 0, merged = 0;
  for (const LevelRun& r : t.runs) {
    f.runsWon += r.won ? 1 : 0;
    toWin.push_back(r.won ? r.attempts : kNever);
    tries += r.attempts;
    coins += r.arrivalCoins;
    bought += r.purchases;
    merged += r.merges;
  }
  f.meanAttempts = Mean(tries, f.runsReached);
  f.arrivalCoins = Mean(coins, f.runsReached);
  f.purchases = Mean(bought, f.runsReached);
  f.merges = Mean(merged, f.runsReached);
  // With runs that took 2 and 3 attempts and one that never won, the median is rank 2, so 3, while
  // the 90th percentile is rank 3, which holds kNever and becomes nullopt.
  auto rank = [&toWin](double percent) -> std::optional<int> {
    std::optional<int> value = NearestRank(toWin, percent);
    return value && *value != kNever ? value : std::nullopt;
  };
  f.attemptsMedian = rank(50.0);
  f.attemptsP90 = rank(90.0);
  return f;
}

// `levels` must run parallel to `catalogue`. Levels of one collection must also stand next to each
// other, since a name that returns later opens a second entry.
std::vector<CollectionFigures> Collections(const std::vector<CatalogueLevel>& catalogue,
                                           const std::vector<LevelFigures>& levels,
                                           const std::vector<RunRecord>& runs) {
  std::vector<CollectionFigures> out;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (out.empty() || out.back().name != catalogue[i].collection) out.push_back({catalogue[i].collection});
    CollectionFigures& c = out.back();
    ++c.levels;
    c.meanWinRate += levels[i].winRate;
    c.meanAttempts += levels[i].meanAttempts;
  }
  int first = 1;
  for (CollectionFigures& c : out) {
    // Level numbers run on across collections: with 3 levels and then 5, `last` is 3 and then 8.
    const int last = first + c.levels - 1;
    for (const RunRecord& run : runs) {
      const bool wonLast = std::any_of(run.attempts.begin(), run.attempts.end(),
                                       [last](const AttemptRecord& a) { return a.level == last && a.Won(); });
      c.runsCompleted += wonLast ? 1 : 0;
    }
    // The divisor is at least 1, because an entry is created together with its first level.
    c.meanWinRate /= c.levels;
    c.meanAttempts /= c.levels;
    first = last + 1;
  }
  return out;
}

}  // namespace

// Fields are split at each space, so a value cannot contain one; a piece without '=' is skipped.
std::optional<AttemptRecord> ParseAttemptLine(std::string_view line) {
  if (!line.starts_with("attempt=")) return std::nullopt;
  AttemptRecord record;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view field = line.substr(0, space);
    const std::size_t equals = field.find('=');
    if (equals != std::string_view::npos) ReadField(record, field.substr(0, equals), field.substr(equals + 1));
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  }
  if (record.level < 1) return std::nullopt;
  return record;
}

std::optional<int> NearestRank(std::vector<int> values, double percent) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const double rank = std::ceil(percent / 100.0 * static_cast<double>(values.size()));
  // The lower clamp keeps a rank of 0 from wrapping around when 1 is subtracted. For 5 values at
  // 50 percent, 2.5 rounds up to rank 3, which is index 2.
  const std::size_t index = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
  return values[index];
}

BalanceFigures Aggregate(const std::vector<CatalogueLevel>& catalogue, const std::vector<RunRecord>& runs,
                         std::string_view strategy) {
  std::vector<LevelTotals> totals(catalogue.size());
  std::vector<std::map<std::size_t, std::size_t>> seen(catalogue.size());
  BalanceFigures figures;
  figures.strategy = strategy;
  figures.seeds = static_cast<int>(runs.size());
  for (std::size_t run = 0; run < runs.size(); ++run) {
    figures.runsCompleted += runs[run].exitStatus == 0 ? 1 : 0;
    for (const AttemptRecord& a : runs[run].attempts) {
      // Skipped before the index is formed, since a level outside the catalogue has no totals to
      // add to.
      if (a.level < 1 || a.level > static_cast<int>(catalogue.size())) continue;
      const auto index = static_cast<std::size_t>(a.level - 1);
      Count(totals[index], seen[index], run, a);
    }
  }
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    LevelFigures f = Figures(totals[i]);
    f.level = static_cast<int>(i) + 1;
    f.scene = catalogue[i].scene;
    f.collection = catalogue[i].collection;
    figures.levels.push_back(std::move(f));
  }
  figures.collections = Collections(catalogue, figures.levels, runs);
  return figures;
}

}  // namespace salvo

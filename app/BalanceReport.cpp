/*
 * Turns the figures of a balance run into two texts, an HTML page and a JSON document, and writes
 * them into one folder. WriteBalanceReport is the way in: it builds both texts through BalanceHtml
 * and BalanceJson before it opens a file. The page goes through the table functions and through
 * Charts, which shapes the levels into Series, packs them into a Chart and lets Svg draw it.
 * Nothing here keeps state between calls. A missing rank travels as an empty optional until it is
 * shown: null in the JSON, "never" in the tables, and NaN in a chart, where an empty value means
 * no bar instead.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "app/JsonLine.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/JsonWriter.h"

namespace salvo {

namespace {

// The targets the content is tuned to, drawn as lines on the charts.
constexpr double kLowestWinRate = 0.35;
// The chart labels in Charts ("35%", "3 attempts") and the paragraph in BalanceHtml spell these
// two targets out as text, so a change to either constant has to be repeated there.
constexpr double kMostAttemptsP90 = 3.0;

// Four decimals, halves away from zero: 0.123456 becomes 0.1235.
double Rounded(double value) { return std::round(value * 10000.0) / 10000.0; }

engine::JsonValue OrNull(const std::optional<int>& value) {
  return value ? engine::JsonValue(*value) : engine::JsonValue();
}

// The means and shares are rounded here and the counts go in as they are. The two ranks may be
// missing, so they pass through OrNull and keep their key with a null value. The keys are what
// scripts read, so they must agree with the list in the header.
engine::JsonValue LevelJson(const LevelFigures& f) {
  return engine::JsonValue::Object()
      .Set("level", f.level)
      .Set("scene", f.scene)
      .Set("collection", f.collection)
      .Set("runsReached", f.runsReached)
      .Set("runsWon", f.runsWon)
      .Set("attempts", f.attempts)
      .Set("wins", f.wins)
      .Set("winRate", Rounded(f.winRate))
      .Set("meanAttempts", Rounded(f.meanAttempts))
      .Set("attemptsMedian", OrNull(f.attemptsMedian))
      .Set("attemptsP90", OrNull(f.attemptsP90))
      .Set("turns", Rounded(f.turns))
      .Set("shots", Rounded(f.shots))
      .Set("hits", Rounded(f.hits))
      .Set("gameSeconds", Rounded(f.gameSeconds))
      .Set("arrivalCoins", Rounded(f.arrivalCoins))
      .Set("purchases", Rounded(f.purchases))
      .Set("merges", Rounded(f.merges));
}

// Works on one character at a time, so the ampersand of an entity it has just written is not
// escaped again. Apostrophes pass unchanged: the result fits element text and attributes in double
// quotes, not attributes in single quotes.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Real(double value, int decimals) { return JsonLine::RealText(value, decimals); }
// Takes a share, not a percentage: 0.354 gives "35.4%".
std::string Percent(double share) { return Real(share * 100.0, 1) + "%"; }
std::string Rank(const std::optional<int>& value) { return value ? std::to_string(*value) : "never"; }

// One bar series of a chart: a value per level (nothing: no bar; NaN: a rank that was never
// reached, drawn as a full pale red bar).
struct Series {
  std::string name;
  std::string colour;
  // Runs parallel to Chart::labels. Svg reads an entry for every label without checking the
  // length, so a level with nothing to show needs an empty entry rather than none.
  std::vector<std::optional<double>> values;
};

// Charts fills this by position in braces, so the order of the fields is part of its use; a new
// field belongs at the end.
struct Chart {
  std::string title;
  std::vector<std::string> labels;
  std::vector<Series> series;
  std::optional<double> line;  // a target drawn across the chart
  std::string lineLabel;
  bool percent = false;  // values are shares, the axis shows percents
};

// The value at the top edge of the plot. It is above zero on every path, which Svg relies on when
// it divides by it.
double ChartTop(const Chart& chart) {
  // Starting from the target keeps its line inside the plot even when all the bars are lower. NaN
  // values are left out below because they carry no height of their own.
  double top = chart.line.value_or(0.0);
  for (const Series& s : chart.series) {
    for (const auto& v : s.values) {
      if (v && !std::isnan(*v)) top = std::max(top, *v);
    }
  }
  if (chart.percent) return 1.0;
  // With no bars, or only zeros, there is no logarithm to take, so the axis runs to 1.
  if (top <= 0.0) return 1.0;
  // A round top: 1, 2 or 5 times a power of ten at or above the largest value.
  const double power = std::pow(10.0, std::floor(std::log10(top)));
  // For a largest value of 37 the power is 10, the steps 10 and 20 are too small, and 40 is
  // returned. A largest value of exactly 100 stays 100.
  for (double step : {1.0, 2.0, 4.0, 8.0, 10.0}) {
    if (step * power >= top) return step * power;
  }
  // Ten times the power covers the value by arithmetic, so this is reached only if rounding in the
  // logarithm or the power gets in the way.
  return top;
}

// Draws in a fixed space of 960 by 280 units, which the page's style scales to its width. The
// order of drawing is the order of layers: grid first, then bars, then the target line over them,
// and the legend in the bottom margin.
std::string Svg(const Chart& chart) {
  constexpr double width = 960, height = 280, left = 56, right = 12, topPad = 28, bottom = 44;
  const double plotW = width - left - right, plotH = height - topPad - bottom;
  const double top = ChartTop(chart);
  const std::size_t n = chart.labels.size();
  // Each level gets an equal slot, of which the bars share the middle 80%. With 10 levels and two
  // series the plot is 892 wide, a slot 89.2 and a bar 35.68. The guards keep an empty chart from
  // dividing by zero.
  const double slot = n ? plotW / static_cast<double>(n) : plotW;
  const double bar = slot * 0.8 / static_cast<double>(std::max<std::size_t>(1, chart.series.size()));
  // SVG counts y downwards, so zero maps to 236 (28 + 208) and the top value to 28. The clamp
  // keeps anything outside the axis on the plot's edge.
  auto y = [&](double v) { return topPad + plotH * (1.0 - std::clamp(v / top, 0.0, 1.0)); };
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Real(width, 0) + " " +
                    Real(height, 0) + "\" role=\"img\"><title>" + Escaped(chart.title) + "</title>";
  svg += "<text x=\"" + Real(left, 0) + "\" y=\"16\" class=\"t\">" + Escaped(chart.title) + "</text>";
  for (int tick = 0; tick <= 4; ++tick) {
    const double v = top * tick / 4.0;
    svg += "<line x1=\"" + Real(left, 0) + "\" x2=\"" + Real(width - right, 0) + "\" y1=\"" + Real(y(v), 1) +
           "\" y2=\"" + Real(y(v), 1) + "\" class=\"g\"/>";
    // Whole numbers are shown without decimals, others with one: a top of 10 gives 0, 2.5, 5, 7.5
    // and 10.
    svg += "<text x=\"" + Real(left - 4, 0) + "\" y=\"" + Real(y(v) + 4, 1) + "\" class=\"a\">" +
           (chart.percent ? Real(v * 100.0, 0) + "%" : Real(v, v == std::floor(v) ? 0 : 1)) + "</text>";
  }
  for (std::size_t i = 0; i < n; ++i) {
    const double x0 = left + slot * static_cast<double>(i) + slot * 0.1;
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
      const std::optional<double>& value = chart.series[s].values[i];
      const double x = x0 + bar * static_cast<double>(s);
      // Skipping the bar does not move its neighbours, since x comes from the series' index.
      if (!value) continue;
      // NaN must be replaced before it reaches y(), as it would end up as text in the coordinates.
      // The top value takes its place for the height, while the tooltip says "never".
      const bool never = std::isnan(*value);
      const double v = never ? top : *value;
      svg += "<rect x=\"" + Real(x, 1) + "\" y=\"" + Real(y(v), 1) + "\" width=\"" + Real(bar * 0.92, 1) +
             "\" height=\"" + Real(topPad + plotH - y(v), 1) + "\" fill=\"" +
             (never ? std::string("#d33") : chart.series[s].colour) + "\"" + (never ? " fill-opacity=\"0.35\"" : "") +
             "><title>" + Escaped(chart.labels[i] + " " + chart.series[s].name + ": " +
                                  (never ? "never" : chart.percent ? Percent(v) : Real(v, 2))) +
             "</title></rect>";
    }
    // The bars begin a tenth of a slot in, so another 0.4 of a slot is the slot's centre, where
    // the centred label belongs.
    svg += "<text x=\"" + Real(x0 + slot * 0.4, 1) + "\" y=\"" + Real(height - bottom + 14, 0) +
           "\" class=\"l\">" + Escaped(chart.labels[i]) + "</text>";
  }
  if (chart.line) {
    svg += "<line x1=\"" + Real(left, 0) + "\" x2=\"" + Real(width - right, 0) + "\" y1=\"" + Real(y(*chart.line), 1) +
           "\" y2=\"" + Real(y(*chart.line), 1) + "\" class=\"m\"/><text x=\"" + Real(width - right, 0) + "\" y=\"" +
           Real(y(*chart.line) - 4, 1) + "\" class=\"ma\">" + Escaped(chart.lineLabel) + "</text>";
  }
  double legendX = left;
  for (const Series& s : chart.series) {
    svg += "<rect x=\"" + Real(legendX, 0) + "\" y=\"" + Real(height - 16, 0) + "\" width=\"10\" height=\"10\" fill=\"" +
           s.colour + "\"/><text x=\"" + Real(legendX + 14, 0) + "\" y=\"" + Real(height - 7, 0) + "\" class=\"k\">" +
           Escaped(s.name) + "</text>";
    // The width of a text is not known here, so 7 units a character are assumed: "median" moves
    // the next entry on by 24 + 42 = 66.
    legendX += 24 + 7.0 * static_cast<double>(s.name.size());
  }
  return svg + "</svg>\n";
}

std::vector<std::string> Labels(const BalanceFigures& f) {
  std::vector<std::string> labels;
  // Drops the scene name up to its first underscore: level 3 with scene "a_Harbour" becomes "3
  // Harbour". Without an underscore find gives npos, which wraps to 0 when 1 is added, so the
  // whole name stays.
  for (const LevelFigures& l : f.levels) labels.push_back(std::to_string(l.level) + " " + l.scene.substr(l.scene.find('_') + 1));
  return labels;
}

template <class Read>
Series SeriesOf(const BalanceFigures& f, std::string name, std::string colour, Read read) {
  // Gives one value per level in the order of f.levels, the same order Labels uses, which keeps
  // bars and labels together.
  Series s{std::move(name), std::move(colour), {}};
  for (const LevelFigures& l : f.levels) s.values.push_back(read(l));
  return s;
}

// A rank of a level some run reached; NaN when it is "never".
std::optional<double> RankBar(const LevelFigures& l, const std::optional<int>& v) {
  // No bar and a "never" bar differ: a level that no run reached says nothing about its
  // difficulty, while one that was reached but has no such rank does.
  if (l.runsReached == 0) return std::nullopt;
  return v ? static_cast<double>(*v) : std::nan("");
}

// A mean over the level's attempts or runs; no bar when none reached it.
template <class Read>
auto Reached(Read read) {
  // The reader is captured by value because the returned lambda is called after this function has
  // ended.
  return [read](const LevelFigures& l) { return l.runsReached > 0 ? std::optional<double>(read(l)) : std::nullopt; };
}

// The readers choose how a missing value looks: Reached leaves the bar out, RankBar can also give
// NaN. Only the win rate chart is marked as percent, which fixes its axis at 0 to 100%.
std::string Charts(const BalanceFigures& f) {
  const std::vector<std::string> labels = Labels(f);
  std::string out;
  out += Svg({"Win rate per attempt", labels,
              {SeriesOf(f, "won attempts", "#2a7ab0", Reached([](const LevelFigures& l) { return l.winRate; }))},
              kLowestWinRate, "35%", true});
  out += Svg({"Attempts to win", labels,
              {SeriesOf(f, "median", "#7fb3d5", [](const LevelFigures& l) { return RankBar(l, l.attemptsMedian); }),
               SeriesOf(f, "90th percentile", "#1f4e79", [](const LevelFigures& l) { return RankBar(l, l.attemptsP90); })},
              kMostAttemptsP90, "3 attempts", false});
  out += Svg({"Per attempt: turns, shots, hits", labels,
              {SeriesOf(f, "turns", "#8e7cc3", Reached([](const LevelFigures& l) { return l.turns; })),
               SeriesOf(f, "shots", "#e69138", Reached([](const LevelFigures& l) { return l.shots; })),
               SeriesOf(f, "hits", "#6aa84f", Reached([](const LevelFigures& l) { return l.hits; }))},
              std::nullopt, "", false});
  out += Svg({"Game seconds per attempt", labels,
              {SeriesOf(f, "game seconds", "#45818e", Reached([](const LevelFigures& l) { return l.gameSeconds; }))},
              std::nullopt, "", false});
  out += Svg({"Coins on arrival", labels,
              {SeriesOf(f, "coins", "#bf9000", Reached([](const LevelFigures& l) { return l.arrivalCoins; }))},
              std::nullopt, "", false});
  out += Svg({"Purchases and merges per run", labels,
              {SeriesOf(f, "purchases", "#c27ba0", Reached([](const LevelFigures& l) { return l.purchases; })),
               SeriesOf(f, "merges", "#76a5af", Reached([](const LevelFigures& l) { return l.merges; }))},
              std::nullopt, "", false});
  return out;
}

// Puts the text in as it is; a caller with names from the content must pass them through Escaped
// first.
std::string Cell(const std::string& text, bool flagged = false) {
  return flagged ? "<td class=\"bad\">" + text + "</td>" : "<td>" + text + "</td>";
}

std::string LevelTable(const BalanceFigures& f) {
  std::string out =
      "<table><tr><th>level</th><th>scene</th><th>runs reached</th><th>runs won</th><th>attempts</th>"
      "<th>win rate per attempt</th><th>attempts to win: median</th><th>90th percentile</th><th>turns</th>"
      "<th>shots</th><th>hits</th><th>game s</th><th>coins on arrival</th><th>purchases</th><th>merges</th></tr>\n";
  for (const LevelFigures& l : f.levels) {
    // A missing 90th percentile counts as a miss of the target. This is also true of a level
    // nobody reached, so the cell below is shaded only when runsReached is above zero.
    const bool slowWin = !l.attemptsP90 || *l.attemptsP90 > kMostAttemptsP90;
    // A level without attempts shows a dash, not 0%. The limits themselves pass: a win rate of
    // 0.35 or a 90th percentile of 3 stays plain, 0.34 or 4 is shaded.
    out += "<tr>" + Cell(std::to_string(l.level)) + Cell(Escaped(l.scene)) + Cell(std::to_string(l.runsReached)) +
           Cell(std::to_string(l.runsWon)) + Cell(std::to_string(l.attempts)) +
           Cell(l.attempts > 0 ? Percent(l.winRate) : "-", l.attempts > 0 && l.winRate < kLowestWinRate) +
           Cell(l.runsReached > 0 ? Rank(l.attemptsMedian) : "-") +
           Cell(l.runsReached > 0 ? Rank(l.attemptsP90) : "-", l.runsReached > 0 && slowWin) + Cell(Real(l.turns, 1)) + Cell(Real(l.shots, 1)) +
           Cell(Real(l.hits, 1)) + Cell(Real(l.gameSeconds, 1)) + Cell(Real(l.arrivalCoins, 0)) +
           Cell(Real(l.purchases, 2)) + Cell(Real(l.merges, 2)) + "</tr>\n";
  }
  return out + "</table>\n";
}

std::string CollectionTable(const BalanceFigures& f) {
  std::string out =
      "<table><tr><th>collection</th><th>levels</th><th>runs that won all of it</th><th>mean win rate per "
      "attempt</th><th>mean attempts per level</th></tr>\n";
  for (const CollectionFigures& c : f.collections) {
    out += "<tr>" + Cell(Escaped(c.name)) + Cell(std::to_string(c.levels)) + Cell(std::to_string(c.runsCompleted)) +
           Cell(Percent(c.meanWinRate)) + Cell(Real(c.meanAttempts, 2)) + "</tr>\n";
  }
  return out + "</table>\n";
}

// Svg and Cell use these class names, so they change together. The right-aligned anchors matter to
// Svg's positions: the axis numbers end at the x they are given, just left of the plot.
constexpr const char* kStyle =
    "body{font:14px sans-serif;margin:24px;color:#222}table{border-collapse:collapse;margin:12px 0;font-size:12px}"
    "td,th{border:1px solid #ccc;padding:2px 6px;text-align:right}th{background:#eef;font-weight:600}"
    "td.bad{background:#f4cccc}svg{width:100%;max-width:960px;display:block;margin:18px 0}"
    ".t{font-size:14px;font-weight:600}.a{font-size:10px;text-anchor:end;fill:#555}"
    ".l{font-size:10px;text-anchor:middle}.k{font-size:11px}.g{stroke:#ddd}"
    ".m{stroke:#d33;stroke-dasharray:5 3}.ma{font-size:10px;fill:#d33;text-anchor:end}";

}  // namespace

// Leaves info.wallSeconds out, so the time a run took makes no difference to this text; the number
// of jobs does appear in it.
std::string BalanceJson(const BalanceFigures& figures, const BalanceReportInfo& info) {
  engine::JsonValue collections = engine::JsonValue::Array();
  for (const CollectionFigures& c : figures.collections) {
    collections.Push(engine::JsonValue::Object()
                         .Set("name", c.name)
                         .Set("levels", c.levels)
                         .Set("runsCompleted", c.runsCompleted)
                         .Set("meanWinRate", Rounded(c.meanWinRate))
                         .Set("meanAttempts", Rounded(c.meanAttempts)));
  }
  engine::JsonValue levels = engine::JsonValue::Array();
  for (const LevelFigures& l : figures.levels) levels.Push(LevelJson(l));
  engine::JsonValue root = engine::JsonValue::Object()
                               .Set("strategy", figures.strategy)
                               .Set("seeds", figures.seeds)
                               .Set("runsCompleted", figures.runsCompleted)
                               .Set("jobs", info.jobs)
                               .Set("collections", std::move(collections))
                               .Set("levels", std::move(levels));
  return engine::WriteJson(root) + "\n";
}

// The style and the charts are written into the page itself, so it opens without any other file.
std::string BalanceHtml(const BalanceFigures& figures, const BalanceReportInfo& info) {
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Salvo balance: " +
                     Escaped(figures.strategy) + ", " + std::to_string(figures.seeds) + " seeds</title><style>" +
                     kStyle + "</style></head><body>\n";
  page += "<h1>Balance: the " + Escaped(figures.strategy) + " player on " + std::to_string(figures.seeds) +
          " seeds</h1>\n<p>Each seed plays the whole catalogue from a fresh profile; " +
          std::to_string(figures.runsCompleted) + " of " + std::to_string(figures.seeds) + " runs won every level (" +
          std::to_string(info.jobs) + " worker processes, " + Real(info.wallSeconds, 0) +
          " s). A run that never won a level ranks as &ldquo;never&rdquo; for its attempts. Shaded cells miss "
          "a target: win rate per attempt under 35%, or a 90th percentile above 3 attempts.</p>\n";
  page += "<h2>Collections</h2>\n" + CollectionTable(figures);
  page += "<h2>Levels</h2>\n" + LevelTable(figures);
  page += "<h2>Charts</h2>\n" + Charts(figures);
  return page + "</body></html>\n";
}

std::string WriteBalanceReport(const std::string& folder, const BalanceFigures& figures,
                               const BalanceReportInfo& info) {
  std::error_code error;
  // An existing folder is no error here, so it is the error code that is tested, not the returned
  // bool, which only tells whether something was created.
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) return "the folder " + folder + " cannot be made";
  const std::pair<std::string, std::string> files[] = {{"index.html", BalanceHtml(figures, info)},
                                                       {"balance.json", BalanceJson(figures, info)}};
  for (const auto& [name, text] : files) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    // Binary mode keeps line ends the same on each platform, and truncation replaces an earlier
    // report in the same folder.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so a full disk shows in the stream's state only
    // after this; testing earlier could miss it. If balance.json fails, the new index.html is
    // already in place.
    out.close();
    if (!out) return "the file " + path + " cannot be written";
  }
  return "";
}

}  // namespace salvo

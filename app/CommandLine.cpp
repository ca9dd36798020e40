/*
 * Turns argv into a CommandLine, or into the text of its `error`. Parse looks each option up in
 * kOptions, checks its value by kind (CheckValue), stores it (Apply) and notes the name in
 * `given`. Once the words are used up, ModeOf chooses the run mode from that list and CheckModes
 * tests which options go together. The table also supplies the option lines of Help, while Usage
 * is written by hand. OutputOverStore is a separate step on a filled line that asks the file
 * system whether an output would land on the preference store.
 */
#include "app/CommandLine.h"

#ifndef __EMSCRIPTEN__
#include <sys/stat.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>
#ifndef __EMSCRIPTEN__
#include <filesystem>
#endif
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/ShotMoment.h"
#include "engine/prefs/DataFolder.h"

namespace salvo {

namespace {

// Chooses the test CheckValue applies to an option's value. None marks a flag: Parse then takes no
// following word as its value.
enum class ValueKind { None, Text, Count, Seed, Strategy, Ads, Size, Moment };

struct OptionRule {
  std::string_view name;
  ValueKind kind;
  int maxCount;             // Count only: accepted values are 1..maxCount
  std::string_view value;   // the value's placeholder in the help, "" without one
  std::string_view does;    // the help's line
};

// A new option needs a row here with the array's size raised, a line in Apply if it stores
// something, and a place in Accepts, or else no mode takes it. A size larger than the number of
// rows would leave rows with an empty name, which an empty argument would match.
constexpr std::array<OptionRule, 27> kOptions{{
    {"--content", ValueKind::Text, 0, "DIR", "read the game's content from DIR"},
    {"--data-dir", ValueKind::Text, 0, "DIR", "keep progress and the analytics log in DIR"},
    {"--prefs", ValueKind::Text, 0, "FILE", "use FILE as the preference store (the progress)"},
    {"--seed", ValueKind::Seed, 0, "N", "seed the game's random draws with N (the same seed replays a run)"},
    {"--frames", ValueKind::Count, CommandLine::kMaxFrames, "N", "stop after N frames of the simulated clock (1/60 s each)"},
    {"--screenshot", ValueKind::Text, 0, "FILE", "write the last frame drawn to FILE as PNG"},
    {"--headless", ValueKind::None, 0, "", "open no window: check the content and set up the store"},
    {"--autoplay", ValueKind::None, 0, "", "let the auto-player play (with --headless: without a window)"},
    {"--validate-content", ValueKind::None, 0, "", "check the content, print one line per problem and exit"},
    {"--levels", ValueKind::Count, CommandLine::kMaxLevels, "N", "auto-player: play until N levels are won (1-1000, default 5)"},
    {"--strategy", ValueKind::Strategy, 0, "random|hunt", "auto-player: tap any cell, or hunt next to the hits"},
    {"--fresh", ValueKind::None, 0, "", "auto-player: empty the --prefs store's keys first"},
    {"--trace", ValueKind::Text, 0, "FILE", "auto-player: write every event of the run to FILE as JSON Lines"},
    {"--skip-taps", ValueKind::None, 0, "", "auto-player: tap through every camera swing and enemy volley"},
    {"--ads", ValueKind::Ads, 0, "always|never|alternate", "auto-player: which rewarded advertisements pay"},
    {"--dump-prefs", ValueKind::None, 0, "", "print every key of the --prefs store as one JSON object and exit"},
    {"--level", ValueKind::Count, CommandLine::kMaxLevels, "N", "window: start a new profile, kept in memory, at level N"},
    {"--size", ValueKind::Size, 0, "WxH", "the window's size, or the auto-player's screen, in pixels"},
    {"--print-layout", ValueKind::None, 0, "", "window: report where buttons and cells can be clicked"},
    {"--balance", ValueKind::None, 0, "", "play the catalogue on many seeds and write the balance report"},
    {"--seeds", ValueKind::Count, CommandLine::kMaxSeeds, "N", "balance: the number of seeds to play (1-100000)"},
    {"--jobs", ValueKind::Count, CommandLine::kMaxJobs, "N", "balance: the runs played side by side (1-256)"},
    {"--out", ValueKind::Text, 0, "DIR", "balance: write the report to DIR (default build/balance)"},
    {"--screenshot-at", ValueKind::Moment, 0, "MOMENT", "window: end the run NAME[:ARG][+FRAMES] frames after that moment"},
    {"--press", ValueKind::Text, 0, "BUTTON", "window: tap the named button once, when it can first be pressed"},
    {"--challenge", ValueKind::Text, 0, "LINK", "play LEVEL-SEED, or a challenge link, on a new profile in memory"},
    {"--help", ValueKind::None, 0, "", "print this help and exit"},
}};

// Names match whole, so "--seed=5" is unknown and the value has to be the next word. The pointer
// leads into the constant table and stays valid for the whole run.
const OptionRule* FindOption(std::string_view name) {
  auto it = std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionRule& o) { return o.name == name; });
  return it == kOptions.end() ? nullptr : &*it;
}

// A whole decimal number without sign, spaces or leading '+'.
bool ParseUnsigned(std::string_view text, std::uint64_t& out) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Success means the number fits and nothing follows it. On failure `out` is not to be relied on:
  // "12a" leaves 12 there, while an overflowing number leaves it as it was.
  return problem == std::errc() && end == text.data() + text.size();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "WxH" with both sides whole numbers in the window's range.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  // The first 'x' splits the text, so "800x600x2" leaves "600x2" as the height, which is not a
  // number.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  std::uint64_t width = 0, height = 0;
  if (!ParseUnsigned(text.substr(0, x), width) || !ParseUnsigned(text.substr(x + 1), height)) return std::nullopt;
  auto fits = [](std::uint64_t side) {
    return side >= static_cast<std::uint64_t>(CommandLine::kMinWindowSide) &&
           side <= static_cast<std::uint64_t>(CommandLine::kMaxWindowSide);
  };
  // The range is tested on the 64-bit numbers, before the casts: 4294967297 cast to int first
  // would come out as 1.
  if (!fits(width) || !fits(height)) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(width), static_cast<int>(height)};
}

// Checks one value against its option's kind; returns the problem, or "".
std::string CheckValue(const OptionRule& option, std::string_view value) {
  const std::string name(option.name);
  // Catches a forgotten value: "--prefs --fresh" is refused instead of naming a store file
  // "--fresh". A single dash passes here, so "-5" is left to the test of its kind.
  if (value.starts_with("--")) return name + " needs a value, not the option " + Quoted(value);
  std::uint64_t number = 0;
  // Parsed once ahead of the switch, though only Seed and Count look at the result.
  const bool whole = ParseUnsigned(value, number);
  switch (option.kind) {
    case ValueKind::Text:
      if (value.empty()) return name + " needs a non-empty value";
      break;
    case ValueKind::Seed:
      // `whole` is false for a number past 64 bits too, so the upper limit needs no test of its
      // own.
      if (!whole) return name + " takes a whole number from 0 to 18446744073709551615, not " + Quoted(value);
      break;
    case ValueKind::Count:
      // The 1 to maxCount range also makes Apply's casts to int lossless, since maxCount is itself
      // an int.
      if (!whole || number < 1 || number > static_cast<std::uint64_t>(option.maxCount)) {
        return name + " takes a whole number from 1 to " + std::to_string(option.maxCount) + ", not " + Quoted(value);
      }
      break;
    case ValueKind::Strategy:
      if (value != "random" && value != "hunt") return name + " is random or hunt, not " + Quoted(value);
      break;
    case ValueKind::Ads:
      if (value != "always" && value != "never" && value != "alternate") {
        return name + " is always, never or alternate, not " + Quoted(value);
      }
      break;
    case ValueKind::Size:
      if (!ParseSize(value)) {
        return name + " is WIDTHxHEIGHT with both from " + std::to_string(CommandLine::kMinWindowSide) + " to " +
               std::to_string(CommandLine::kMaxWindowSide) + ", not " + Quoted(value);
      }
      break;
    case ValueKind::Moment:
      // Parsed here only to test the form; Apply stores the text itself.
      if (!ShotMoment::Parse(value)) return name + " is NAME[:ARG][+FRAMES], not " + Quoted(value);
      break;
    case ValueKind::None: break;
  }
  return "";
}

// Runs after CheckValue has accepted the value, so nothing is tested again. Flags come with an
// empty value. Options that only choose a mode, such as --headless or --balance, have no line here
// because ModeOf finds them in `given`.
void Apply(CommandLine& line, std::string_view name, std::string_view value) {
  std::uint64_t number = 0;
  // The result can be ignored: for text values the parse may fail, but the lines for those options
  // do not use `number`.
  ParseUnsigned(value, number);
  if (name == "--content") line.contentDir = value;
  if (name == "--data-dir") line.dataDir = value;
  if (name == "--prefs") line.prefsFile = value;
  if (name == "--seed") line.seed = number;
  if (name == "--frames") line.frames = static_cast<int>(number);
  if (name == "--screenshot") line.screenshot = value;
  if (name == "--levels") line.levels = static_cast<int>(number);
  if (name == "--strategy") line.strategy = value == "hunt" ? TargetChoice::Hunt : TargetChoice::Random;
  if (name == "--trace") line.traceFile = value;
  if (name == "--fresh") line.fresh = true;
  if (name == "--skip-taps") line.skipTaps = true;
  if (name == "--autoplay") line.autoplay = true;
  if (name == "--level") line.level = static_cast<int>(number);
  if (name == "--print-layout") line.printLayout = true;
  if (name == "--seeds") line.seeds = static_cast<int>(number);
  if (name == "--jobs") line.jobs = static_cast<int>(number);
  if (name == "--out") line.outDir = value;
  if (name == "--screenshot-at") line.screenshotAt = value;
  if (name == "--press") line.press = value;
  if (name == "--challenge") line.challenge = value;
  if (name == "--size") {
    if (std::optional<std::pair<int, int>> size = ParseSize(value)) {
      std::tie(line.windowWidth, line.windowHeight) = *size;
      // Tells a size that was asked for from the default one, even when the two are equal.
      line.sizeGiven = true;
    }
  }
  if (name == "--ads") {
    line.ads = value == "never" ? AdsChoice::Never : value == "alternate" ? AdsChoice::Alternate : AdsChoice::Always;
  }
}

bool Has(const std::vector<std::string_view>& given, std::string_view name) {
  return std::find(given.begin(), given.end(), name) != given.end();
}

// The order of the tests is the precedence when several mode options are given. "--balance
// --headless" is Balance, and Accepts then refuses --headless. --autoplay alone stays in the
// window, where the flag set by Apply still counts; only together with --headless does it make a
// mode of its own.
RunMode ModeOf(const std::vector<std::string_view>& given) {
  if (Has(given, "--help")) return RunMode::Help;
  if (Has(given, "--validate-content")) return RunMode::ValidateContent;
  if (Has(given, "--dump-prefs")) return RunMode::DumpPrefs;
  if (Has(given, "--balance")) return RunMode::Balance;
  if (Has(given, "--autoplay") && Has(given, "--headless")) return RunMode::AutoPlay;
  if (Has(given, "--headless")) return RunMode::Headless;
  return RunMode::Window;
}

// The options each mode accepts besides the one that chooses it.
bool Accepts(RunMode mode, std::string_view name) {
  static constexpr std::string_view kCommon[] = {"--content", "--data-dir", "--prefs", "--seed"};
  static constexpr std::string_view kAutoPlay[] = {"--headless", "--levels", "--strategy", "--fresh", "--trace", "--ads",
                                                   "--size", "--skip-taps", "--challenge"};
  static constexpr std::string_view kWindow[] = {"--frames", "--screenshot", "--level", "--size", "--print-layout",
                                                 "--autoplay", "--strategy", "--screenshot-at", "--press", "--challenge"};
  auto in = [name](const auto& list) { return std::find(std::begin(list), std::end(list), name) != std::end(list); };
  switch (mode) {
    case RunMode::Help: return name == "--help";
    case RunMode::ValidateContent: return name == "--validate-content" || name == "--content";
    case RunMode::DumpPrefs: return name == "--dump-prefs" || name == "--prefs";
    case RunMode::Balance:
      return name == "--balance" || name == "--seeds" || name == "--levels" || name == "--strategy" || name == "--jobs" ||
             name == "--out" || name == "--content";
    // The auto-player without a window shares the common options except --data-dir; its store can
    // be named with --prefs only.
    case RunMode::AutoPlay: return name == "--autoplay" || (in(kCommon) && name != "--data-dir") || in(kAutoPlay);
    case RunMode::Headless: return name == "--headless" || in(kCommon);
    case RunMode::Window: return in(kCommon) || in(kWindow);
  }
  return false;
}

// Words the refusal of an option the mode does not accept. CheckModes calls it last, after its
// more precise messages, so for Headless and Window what remains are auto-player options:
// "--fresh" alone gives "--fresh needs --autoplay".
std::string ModeRule(RunMode mode, std::string_view name) {
  switch (mode) {
    case RunMode::Help: return std::string(name) + " does not go with --help";
    case RunMode::ValidateContent:
      return std::string(name) + " does not go with --validate-content (only --content does)";
    case RunMode::AutoPlay: return std::string(name) + " does not go with --autoplay";
    case RunMode::DumpPrefs: return std::string(name) + " does not go with --dump-prefs (only --prefs does)";
    case RunMode::Balance:
      return std::string(name) + " does not go with --balance (only --seeds, --levels, --strategy, --jobs, --out and --content do)";
    case RunMode::Headless:
    case RunMode::Window: return std::string(name) + " needs --autoplay";
  }
  return "";
}

// Returns the first problem found, or "" when the options fit together. The general test against
// Accepts comes before the rules on pairs, so those rules deal only with options the mode takes.
std::string CheckModes(const std::vector<std::string_view>& given, RunMode mode) {
  for (std::string_view balanceOnly : {"--seeds", "--jobs", "--out"}) {
    // Tested ahead of the loop below, where "--seeds 5" alone would be told that it needs
    // --autoplay. Help, ValidateContent and DumpPrefs are left out so that ModeRule can name them
    // instead.
    if (mode != RunMode::Balance && Has(given, balanceOnly) && mode != RunMode::Help &&
        mode != RunMode::ValidateContent && mode != RunMode::DumpPrefs) {
      return std::string(balanceOnly) + " needs --balance";
    }
  }
  for (std::string_view name : given) {
    if (!Accepts(mode, name)) {
      bool windowOnly = (name == "--frames" || name == "--screenshot" || name == "--level" ||
                         name == "--print-layout" || name == "--screenshot-at" || name == "--press") &&
                        mode != RunMode::ValidateContent && mode != RunMode::DumpPrefs;
      if (windowOnly) return std::string(name) + " is for the window and does not go with --headless";
      // With "--autoplay --fresh" the auto-player is already asked for, so the message points to
      // the missing --headless.
      if (mode == RunMode::Window && Has(given, "--autoplay")) {
        return std::string(name) + " is for the headless auto-player: add --headless";
      }
      return ModeRule(mode, name);
    }
  }
  // Accepts lets --strategy into the window for the sake of --autoplay, so the pair has to be
  // tested here.
  if (mode == RunMode::Window && Has(given, "--strategy") && !Has(given, "--autoplay")) return "--strategy needs --autoplay";
  if (mode == RunMode::Window && Has(given, "--level") && Has(given, "--prefs")) {
    return "--level starts a new profile in memory and does not go with --prefs";
  }
  // Only the window and the headless auto-player accept --challenge, so this point is reached in
  // those two modes.
  if (Has(given, "--challenge")) {
    for (std::string_view other : {"--level", "--seed", "--fresh"}) {
      if (Has(given, other)) {
        return std::string(other) + " does not go with --challenge (the link gives the level and the seed, and the store stays untouched)";
      }
    }
  }
  // From here on the tests are for options that are missing rather than for ones too many.
  if (mode == RunMode::DumpPrefs && !Has(given, "--prefs")) return "--dump-prefs needs --prefs FILE";
  if (mode == RunMode::Balance && !Has(given, "--seeds")) return "--balance needs --seeds N";
  if (Has(given, "--screenshot-at") && (!Has(given, "--screenshot") || !Has(given, "--frames"))) {
    return "--screenshot-at needs --screenshot FILE and --frames N (the run's last frame if the moment never comes)";
  }
  return "";
}

#ifndef __EMSCRIPTEN__
// The resolved form of a path whose last parts may not exist yet.
std::string Resolved(const std::string& path) {
  // These overloads report a failure through `ignored` and return an empty path instead of
  // throwing; the absolute form then stands in for the resolved one.
  std::error_code ignored;
  std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ignored);
  return (resolved.empty() ? absolute : resolved).string();
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  // Equal device and inode numbers mean one file, even under two names through a link. When either
  // file does not exist yet, as with a trace still to be written, stat fails and the resolved
  // paths are compared instead.
  if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  }
  return Resolved(a) == Resolved(b);
}

// The store file of the run when the command line names it (--prefs, or --data-dir's).
std::string StoreFileOf(const CommandLine& line) {
  // --prefs wins over --data-dir. With neither, the empty result tells OutputOverStore that there
  // is no named store to compare with.
  if (!line.prefsFile.empty()) return line.prefsFile;
  if (line.dataDir.empty()) return "";
  // back() needs a non-empty string, which the line above ensures. "data" and "data/" give the
  // same path.
  return line.dataDir + (line.dataDir.back() == '/' ? "" : "/") + std::string(engine::DataFolder::kPrefsFileName);
}
#endif

}  // namespace

std::string CommandLine::OutputOverStore() const {
#ifdef __EMSCRIPTEN__
  return "";  // the page takes no command line and writes no file
#else
  const std::string store = StoreFileOf(*this);
  if (store.empty()) return "";
  // The empty suffix tests the store itself, the others the files named after it: with the store
  // "p.db", a --trace to "p.db-wal" is refused as well.
  static constexpr const char* kBeside[] = {"", "-wal", "-shm", "-journal", ".lock"};
  // Holds pointers to the members, so the loop reads this object's own strings; an output that was
  // not given is empty and skipped.
  const std::pair<const char*, const std::string*> outputs[] = {{"--trace", &traceFile}, {"--screenshot", &screenshot}};
  for (const auto& [option, file] : outputs) {
    if (file->empty()) continue;
    for (const char* suffix : kBeside) {
      // The store's own files lie beside the file a link leads to.
      if (!SameFile(*file, Resolved(store) + suffix) && !SameFile(*file, store + suffix)) continue;
      return std::string(option) + " " + *file + " would overwrite the preference store " + store +
             (*suffix ? std::string(" (its ") + suffix + " file)" : std::string()) + "; choose another file";
    }
  }
  return "";
#endif
}

// Stops at the first problem and returns the line as filled so far, with `mode` not yet chosen.
// Callers must look at `error` before they use the other fields.
CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine line;
  std::vector<std::string_view> given;
  // argv[0] is the program's name, not an option.
  for (int i = 1; i < argc; ++i) {
    std::string_view name = argv[i];
    const OptionRule* option = FindOption(name);
    if (!option) {
      line.error = "unknown option " + Quoted(name);
      return line;
    }
    // Refusing repeats means that no later value silently replaces an earlier one, whichever
    // option it belongs to.
    if (Has(given, name)) {
      line.error = std::string(name) + " is given twice";
      return line;
    }
    given.push_back(name);
    std::string_view value;
    if (option->kind != ValueKind::None) {
      if (i + 1 >= argc) {
        line.error = std::string(name) + " needs a value";
        return line;
      }
      // Moves past the value, so the loop does not read it as the next option.
      value = argv[++i];
      line.error = CheckValue(*option, value);
      if (!line.error.empty()) return line;
    }
    Apply(line, name, value);
  }
  // The mode depends on the whole list, so the order of the options on the command line does not
  // matter.
  line.mode = ModeOf(given);
  line.error = CheckModes(given, line.mode);
  // The balance report is the hunting player's unless asked otherwise.
  if (line.mode == RunMode::Balance && !Has(given, "--strategy")) line.strategy = TargetChoice::Hunt;
  // 0 cannot clash with a request, since CheckValue accepts --levels from 1 up.
  if (line.mode == RunMode::Balance && !Has(given, "--levels")) line.levels = 0;  // the whole catalogue
  return line;
}

// This text is not built from kOptions, so a change to an option has to be made here as well.
const char* CommandLine::Usage() {
  return "usage: salvo [--content DIR] [--data-dir DIR] [--prefs FILE] [--seed N] [--frames N] [--screenshot FILE]\n"
         "             [--level N] [--size WxH] [--autoplay [--strategy random|hunt]] [--print-layout]\n"
         "             [--screenshot-at MOMENT] [--press BUTTON] [--challenge LINK]\n"
         "       salvo --headless [--content DIR] [--data-dir DIR] [--prefs FILE] [--seed N]\n"
         "       salvo --headless --autoplay [--levels N] [--seed N] [--strategy random|hunt] [--content DIR]\n"
         "             [--prefs FILE] [--fresh] [--trace FILE] [--ads always|never|alternate] [--skip-taps]\n"
         "             [--size WxH] [--challenge LINK]\n"
         "       salvo --validate-content [--content DIR]\n"
         "       salvo --balance --seeds N [--levels N] [--strategy hunt|random] [--jobs N] [--out DIR]\n"
         "             [--content DIR]\n"
         "       salvo --dump-prefs --prefs FILE\n"
         "       salvo --help";
}

std::string CommandLine::Help() {
  std::string text = std::string(Usage()) + "\n\noptions:\n";
  std::size_t width = 0;
  auto shown = [](const OptionRule& o) { return std::string(o.name) + (o.value.empty() ? "" : " ") + std::string(o.value); };
  // A first pass finds the widest left column, so the subtraction below cannot go under zero. The
  // widest is "--ads always|never|alternate" with 28 characters; "--seed N" has 8 and gets 28 - 8
  // + 2 = 22 spaces.
  for (const OptionRule& o : kOptions) width = std::max(width, shown(o).size());
  for (const OptionRule& o : kOptions) {
    const std::string left = shown(o);
    text += "  " + left + std::string(width - left.size() + 2, ' ') + std::string(o.does) + "\n";
  }
  // Drops the last line's newline, so the text ends without one, as Usage does.
  text.pop_back();
  return text;
}

// Gives back the same words that --strategy accepts.
const char* TargetChoiceName(TargetChoice choice) { return choice == TargetChoice::Hunt ? "hunt" : "random"; }

const char* AdsChoiceName(AdsChoice choice) {
  switch (choice) {
    case AdsChoice::Always: return "always";
    case AdsChoice::Never: return "never";
    case AdsChoice::Alternate: return "alternate";
  }
  // Reached only by a value outside the enum; it falls back to the same choice as Apply does.
  return "always";
}

}  // namespace salvo

#pragma once
// The options of the game's executable. One of these modes:
//   salvo [--content DIR] [--data-dir DIR] [--prefs FILE] [--seed N] [--frames N] [--screenshot FILE]
//         [--level N] [--size WxH] [--autoplay [--strategy random|hunt]] [--print-layout]
//         [--screenshot-at MOMENT] [--press BUTTON] [--challenge LINK]
//       the game in a window (see GameWindow.h): --frames N stops after N frames of the
//       simulated clock, --screenshot saves the last frame drawn, --level N starts a new
//       profile in memory at level N (not with --prefs), --size sets the window, --autoplay
//       lets the auto-player play it, --print-layout writes where buttons and cells are,
//       --screenshot-at ends the run at a moment of the game (ShotMoment; needs --screenshot
//       and --frames), --press taps the named button once, when it can first be pressed,
//       --challenge plays a challenge link's level with its seed on a new profile in memory
//       (ChallengeLink.h; the store --prefs names is neither read nor written; not with
//       --level, --seed or --fresh)
//   salvo --headless [--content DIR] [--data-dir DIR] [--prefs FILE] [--seed N]
//       checks the content and sets up the store, opens no window
//   salvo --headless --autoplay [--levels N] [--seed N] [--strategy random|hunt] [--content DIR]
//         [--prefs FILE] [--fresh] [--trace FILE] [--ads always|never|alternate] [--size WxH]
//         [--skip-taps] [--challenge LINK]
//       the auto-player plays the game on the simulated clock until N levels are won; --ads
//       scripts the stand-in advertising service's rewarded results (default always);
//       --size plays on a screen of that many pixels (at 160 dpi) instead of 1080 x 1920;
//       --skip-taps also taps the screen during every camera swing and enemy volley;
//       --challenge plays the link's level until it is won, then presses Copy link
//   salvo --balance --seeds N [--levels L] [--strategy hunt|random] [--jobs J] [--out DIR] [--content DIR]
//       plays seeds 1..N of the whole catalogue (or its first L levels) on J worker processes
//       (default strategy hunt) and writes the balance report to DIR (see BalanceRun.h)
//   salvo --dump-prefs --prefs FILE
//       prints every key of the store file with its type and value as one JSON object
//   salvo --validate-content [--content DIR]
//       checks the content and exits
//
// Parse never fails silently: an unknown option, a missing or malformed value, a count out
// of its range, an option given twice or one that does not belong to the chosen mode sets
// `error` (one line, without the usage line) and the program exits with kUsageStatus.

#include <cstdint>
#include <optional>
#include <string>

namespace salvo {

enum class RunMode { Window, Headless, AutoPlay, ValidateContent, DumpPrefs, Balance, Help };
enum class AdsChoice { Always, Never, Alternate };
enum class TargetChoice { Random, Hunt };

struct CommandLine {
  static constexpr int kUsageStatus = 64;
  static constexpr int kMaxLevels = 1000;
  static constexpr int kMaxFrames = 10'000'000;
  static constexpr int kMinWindowSide = 64;
  static constexpr int kMaxWindowSide = 8192;
  static constexpr int kDefaultLevels = 5;
  static constexpr std::uint64_t kDefaultAutoPlaySeed = 1;
  static constexpr int kMaxSeeds = 100'000;
  static constexpr int kMaxJobs = 256;
  static constexpr const char* kDefaultBalanceDir = "build/balance";

  RunMode mode = RunMode::Window;
  std::string contentDir;
  std::string dataDir;
  std::string prefsFile;
  std::optional<std::uint64_t> seed;
  int frames = 0;  // 0: until the window closes
  std::string screenshot;
  // Window only.
  int level = 0;  // 0: the profile's own
  int windowWidth = 540;
  int windowHeight = 960;
  bool sizeGiven = false;  // --size was given (the headless screen keeps its default otherwise)
  bool printLayout = false;
  bool autoplay = false;  // in the window: the auto-player plays (with `strategy`)
  std::string screenshotAt;  // a ShotMoment, or empty
  std::string press;         // a button's object name, or empty
  std::string challenge;     // window and auto-player: LEVEL-SEED or a link, or empty

  // Auto-player only.
  int levels = kDefaultLevels;
  TargetChoice strategy = TargetChoice::Random;
  bool fresh = false;
  std::string traceFile;
  bool skipTaps = false;  // a tap to skip each camera swing and each enemy volley
  AdsChoice ads = AdsChoice::Always;

  // Balance only (with `strategy`, and `levels`: 0 for the whole catalogue).
  int seeds = 0;
  int jobs = 0;  // 0: the machine's cores
  std::string outDir;  // empty: kDefaultBalanceDir

  std::string error;  // empty when the line is good

  static CommandLine Parse(int argc, const char* const* argv);
  // Why a file this run would write (--trace, --screenshot) is the preference store itself or
  // one of the files beside it (its log, its lock), by device and inode when both exist and by
  // resolved path otherwise; empty when none is. Checked before anything is written: the
  // program exits with kUsageStatus.
  std::string OutputOverStore() const;
  // The usage lines, one per mode (no trailing newline): printed after a bad line's reason.
  static const char* Usage();
  // The usage lines, then one line per option with what it does (no trailing newline):
  // what --help prints.
  static std::string Help();
};

const char* TargetChoiceName(TargetChoice choice);
const char* AdsChoiceName(AdsChoice choice);

}  // namespace salvo

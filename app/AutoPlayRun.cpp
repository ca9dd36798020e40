#include "app/AutoPlayRun.h"

#include <memory>
#include <ostream>

#include "app/AttemptLog.h"
#include "app/AutoPlayStore.h"
#include "app/AutoPlayer.h"
#include "app/BattleDump.h"
#include "app/BattleObserver.h"
#include "app/ChallengeStart.h"
#include "app/ObservedStore.h"
#include "app/PressOnce.h"
#include "app/RecordReplay.h"
#include "app/StartupCheck.h"
#include "app/TraceWriter.h"
#include "engine/ads/Ads.h"
#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/ui/Text.h"
#include "game/scenes/LevelScene.h"

namespace salvo {

namespace {

// A stopped game clock (time scale 0) must not hold the run either: this many frames end
// an attempt too, twice the frames of its game-time budget.
constexpr std::int64_t kAttemptFrames = static_cast<std::int64_t>(2 * kAttemptGameSeconds / kFrameSeconds);

struct Progress {
  std::size_t printed = 0;      // attempts already written to `out`
  double sinceSeconds = 0.0;    // game time when the last attempt ended (or the run began)
  std::int64_t sinceFrame = 0;  // the same as a frame number
};

// An attempt is written once its end screen is left (its line then shows the reward paid),
// or, with `all`, as soon as it ended.
void PrintEnded(const AttemptLog& log, Progress& progress, std::ostream& out, bool all = false) {
  const auto& attempts = log.Attempts();
  auto done = [&](const Attempt& a) {
    return a.result != AttemptResult::Playing && (all || a.left || a.result == AttemptResult::Unfinished ||
                                                  progress.printed + 1 < attempts.size());
  };
  while (progress.printed < attempts.size() && done(attempts[progress.printed])) {
    out << AttemptLine(attempts[progress.printed++]) << "\n" << std::flush;
    progress.sinceSeconds = engine::Time::GameTime();
    progress.sinceFrame = engine::Time::FrameCount();
  }
}

bool OverBudget(const Progress& progress) {
  return engine::Time::GameTime() - progress.sinceSeconds >= kAttemptGameSeconds ||
         engine::Time::FrameCount() - progress.sinceFrame >= kAttemptFrames;
}

std::string StuckReason(const AttemptLog& log) {
  const Attempt* last = log.Attempts().empty() ? nullptr : &log.Attempts().back();
  if (!last) return "no level was loaded within 30 minutes of game time";
  std::string attempt =
      "attempt " + std::to_string(last->number) + " (level " + std::to_string(last->level) + ", " + last->scene + ")";
  if (last->result == AttemptResult::Playing) return attempt + " did not end within 30 minutes of game time";
  if (!last->left) return "the end screen of " + attempt + " was not left within 30 minutes of game time";
  return "no level was loaded within 30 minutes of game time after " + attempt;
}

// The last level won and its end screen left with next, as a player leaves it: the
// level's reward is paid and the progress to the next level is stored.
bool AllWon(const AttemptLog& log, int levels) { return log.Won() >= levels && log.Attempts().back().left; }

void StartGame(const CommandLine& line, AttemptLog& log, TraceWriter* trace, bool challenge) {
  engine::Random::Seed(line.seed.value_or(CommandLine::kDefaultAutoPlaySeed));
  engine::FrameLoop::UseSimulatedClock(kFrameSeconds);
  if (line.sizeGiven) engine::Screen::SetResolution(line.windowWidth, line.windowHeight);
  LevelScene::RegisterScenes();
  engine::SceneObject* host = engine::SceneObject::Create("AutoPlayer");
  auto* observer = host->AddComponent<BattleObserver>();
  observer->AddListener(&log);
  if (trace) observer->AddListener(trace);
  auto* player = host->AddComponent<AutoPlayer>();
  player->Configure(line.strategy, line.seed.value_or(CommandLine::kDefaultAutoPlaySeed), &log);
  player->SetSkipTaps(line.skipTaps);
  // A challenge's win screen has no reward to take: the player copies the link instead.
  if (challenge) host->AddComponent<PressOnce>()->button = "CopyLink";
  engine::SceneObject::KeepAcrossLoads(*host);
  if (!line.recordFile.empty()) {
    SessionRecording::Start(true, line.seed.value_or(CommandLine::kDefaultAutoPlaySeed), line.ads, false);
  }
  engine::SceneManager::LoadScene(LevelScene::BootScene);
}

// Plays until the levels are won (a challenge: until its link is shared) or the run fails;
// returns the failure's reason, or "".
std::string Play(const CommandLine& line, AttemptLog& log, std::ostream& out, std::ostream& err, const bool* shared) {
  Progress progress;
  const std::size_t maxAttempts = static_cast<std::size_t>(kAttemptsPerLevel * line.levels);
  while (true) {
    engine::FrameLoop::Step();
    PrintEnded(log, progress, out, shared && *shared);
    if (shared ? *shared : AllWon(log, line.levels)) return "";
    if (log.Attempts().size() >= maxAttempts && !log.Playing() && log.Won() < line.levels) {
      PrintEnded(log, progress, out, true);
      return std::to_string(log.Won()) + " of " + std::to_string(line.levels) + " levels won in " +
             std::to_string(maxAttempts) + " attempts";
    }
    if (!OverBudget(progress)) continue;
    std::string reason = StuckReason(log);
    log.GiveUp();
    PrintEnded(log, progress, out, true);
    DumpBattle(err);
    return reason;
  }
}

engine::RewardedScript ScriptFor(AdsChoice choice) {
  switch (choice) {
    case AdsChoice::Never: return engine::RewardedScript::Never;
    case AdsChoice::Alternate: return engine::RewardedScript::Alternating;
    case AdsChoice::Always: break;
  }
  return engine::RewardedScript::Always;
}

// The run's store, telling the trace of every stored change when there is one.
std::unique_ptr<engine::KeyValueStore> Watched(std::unique_ptr<engine::KeyValueStore> store, TraceWriter* trace) {
  if (!trace) return store;
  return std::make_unique<ObservedStore>(std::move(store), [trace](std::string_view key, const auto& value) {
    trace->OnPrefs(key, value);
  });
}

// A challenge plays its one level with its seed on a new profile in memory: the --prefs store
// is not opened.
std::optional<ChallengeLink> ChallengeOf(CommandLine& line, AutoPlayStore& prefs) {
  if (line.challenge.empty()) return std::nullopt;
  std::optional<ChallengeLink> link = OpenChallenge(ReadChallengeArgument(line.challenge, CatalogueLevels()));
  if (!link) return std::nullopt;
  line.seed = link->seed;
  line.levels = 1;
  prefs.store = std::make_unique<engine::MemoryStore>();
  return link;
}

// What the win screen's figure labels read ("ChallengeFigures", then "ChallengeToBeat" when
// shown), joined by " | ".
std::string WinScreenFigures() {
  std::string shown;
  for (engine::Text* label : engine::FindComponents<engine::Text>()) {
    const engine::SceneObject* widget = label->GetSceneObject().Parent();
    if (!widget || (widget->Name() != "ChallengeFigures" && widget->Name() != "ChallengeToBeat")) continue;
    shown += (shown.empty() ? "" : " | ") + label->text;
  }
  return shown;
}

// The Copy link press prints the link with the figures taken, and what the screen shows.
Challenge::Actions PrintingActions(const ChallengeLink& link, std::ostream& out, bool& shared) {
  Challenge::Actions actions;
  actions.share = [link, &out, &shared](const ChallengeFigures& taken) {
    out << "challenge " << link.level << "-" << link.seed << " won in " << Challenge::FiguresText(taken) << ": "
        << ShareLink(link, taken) << "\n"
        << "win screen: " << WinScreenFigures() << "\n";
    shared = true;
  };
  return actions;
}

}  // namespace

int RunAutoPlay(const CommandLine& given, std::ostream& out, std::ostream& err) {
  engine::Log::SetEchoInformation(false);
  if (!CheckContent(err)) return 2;
  CommandLine line = given;
  AutoPlayStore prefs;
  const std::optional<ChallengeLink> challenge = ChallengeOf(line, prefs);
  if (!challenge) prefs = AutoPlayStore::Open(line.prefsFile, line.fresh);
  if (!prefs.store) {
    err << "salvo: " << prefs.error << "\n";
    return 1;
  }
  std::unique_ptr<TraceWriter> trace;
  if (!OpenTrace(line.traceFile, trace, err)) return 1;
  engine::PreferenceStore::Install(Watched(std::move(prefs.store), trace.get()));
  engine::Ads::Install(std::make_unique<engine::HeadlessAdsSdk>(ScriptFor(line.ads)));
  bool shared = false;
  if (challenge) BeginChallenge(*challenge, PrintingActions(*challenge, out, shared));
  AttemptLog log;
  StartGame(line, log, trace.get(), challenge.has_value());
  std::string failure = Play(line, log, out, err, challenge ? &shared : nullptr);
  Challenge::Clear();
  std::string recordProblem;
  const bool recorded = line.recordFile.empty() || SessionRecording::WriteTo(line.recordFile, recordProblem);
  SessionRecording::Stop();
  // An orderly end while the listeners still exist: every object's hooks run first.
  engine::EngineRuntime::Reset();
  engine::PreferenceStore::Install(nullptr);
  if (trace) {
    if (std::string reason = trace->Close(); !reason.empty()) {
      err << "salvo: the trace file " << line.traceFile << " could not be written: " << reason << "\n";
      return 1;
    }
  }
  if (!recorded) {
    err << "salvo: --record " << line.recordFile << " " << recordProblem << "\n";
    return 1;
  }
  if (!failure.empty()) {
    err << "salvo: autoplay failed: " << failure << "\n";
    return 1;
  }
  const std::size_t attempts = log.Attempts().size();
  out << "won " << log.Won() << " of " << line.levels << " levels in " << attempts
      << (attempts == 1 ? " attempt (seed " : " attempts (seed ")
      << line.seed.value_or(CommandLine::kDefaultAutoPlaySeed) << ", strategy " << TargetChoiceName(line.strategy)
      << ")\n";
  return 0;
}

}  // namespace salvo

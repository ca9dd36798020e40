/*
 * Records a session's input together with the state it began from, and plays such a recording
 * back. Start takes the snapshot, Text joins it with the recorded input, and Stop drops both. In
 * the browser the text is downloaded; elsewhere RunReplay parses a file, refuses one of another
 * version or content, rebuilds the store, ads and random state, and steps frames until the input
 * is finished. SetUp has to bring the program to the point where Start took its snapshot.
 */
#include "app/RecordReplay.h"

#include <cstdio>
#include <memory>

#include "app/BuildVersion.h"
#include "app/ContentHash.h"
#include "app/Recording.h"
#include "engine/core/Random.h"
#include "engine/platform/InputRecorder.h"
#include "engine/prefs/KeyValueStore.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <ostream>

#include "app/AttemptLog.h"
#include "app/BattleObserver.h"
#include "app/ObservedStore.h"
#include "app/StartupCheck.h"
#include "app/TraceWriter.h"
#include "engine/ads/Ads.h"
#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/assets/FileText.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/InputPlayer.h"
#include "engine/prefs/MemoryStore.h"
#include "game/meta/VantixConfig.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SettingsPanel.h"
#endif

namespace salvo {

namespace {

struct SessionState {
  RecordingStart start;
  engine::InputRecorder recorder;
};

// Holds the one session of the program; null means nothing is being recorded, which is what Active
// tests.
std::unique_ptr<SessionState>& Session() {
  static std::unique_ptr<SessionState> session;
  return session;
}

}  // namespace

void SessionRecording::Start(bool byAutoPlayer, std::uint64_t seed, AdsChoice ads, bool saveButton) {
  auto session = std::make_unique<SessionState>();
  RecordingStart& s = session->start;
  s.version = BuildVersion();
  s.content = ContentHash();
  s.byAutoPlayer = byAutoPlayer;
  s.seed = seed;
  // The seed alone is not enough: draws made between seeding and this call have moved the source
  // on. SetUp seeds first and restores this state afterwards.
  s.random = engine::Random::Save();
  s.ads = ads;
  s.saveButton = saveButton;
#ifdef __EMSCRIPTEN__
  s.page = true;
#endif
  engine::StoredValues values;
  // An empty store, or one that cannot list its contents, leaves `store` unset, and StoreOf then
  // starts the replay with an empty store.
  if (engine::PreferenceStore::Current().ListContents(values) && !values.empty()) s.store = std::move(values);
  session->recorder.Start();
  Session() = std::move(session);
}

bool SessionRecording::Active() { return Session() != nullptr; }

std::string SessionRecording::Text() {
  if (!Session()) return "";
  // The session stays in place, so the text can be taken more than once while it runs.
  Recording recording{Session()->start, Session()->recorder.Recorded()};
  return RecordingText(recording);
}

bool SessionRecording::WriteTo(const std::string& file, std::string& problem) {
  const std::string text = Text();
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    problem = "cannot be opened for writing";
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Closed even after a short write, and its result counts: buffered bytes may reach the device
  // only here, so a full disk can show up first at the close.
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) problem = "could not be written whole (a full device?)";
  return written && closed;
}

void SessionRecording::Stop() { Session().reset(); }

#ifdef __EMSCRIPTEN__

namespace {

// Presence alone counts: both ?record and ?record=0 ask for a recording.
EM_JS(int, salvo_page_asks_to_record, (), { return new URLSearchParams(window.location.search).has('record') ? 1 : 0; });

// The text goes to the page as a file download (a Blob behind a link clicked once).
EM_JS(void, salvo_download_text, (const char* text, const char* name), {
  var blob = new Blob([UTF8ToString(text)], {type: 'application/x-ndjson'});
  var link = document.createElement('a');
  var address = URL.createObjectURL(blob);
  link['href'] = address;
  link['download'] = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(address); }, 10000);
});

}  // namespace

bool PageAsksToRecord() { return salvo_page_asks_to_record() != 0; }

void DownloadReplay() {
  const std::string text = SessionRecording::Text();
  salvo_download_text(text.c_str(), "salvo-replay.jsonl");
}

#else

namespace {

engine::RewardedScript ScriptOf(AdsChoice choice) {
  switch (choice) {
    case AdsChoice::Never: return engine::RewardedScript::Never;
    case AdsChoice::Alternate: return engine::RewardedScript::Alternating;
    case AdsChoice::Always: break;
  }
  return engine::RewardedScript::Always;
}

std::unique_ptr<engine::KeyValueStore> StoreOf(const RecordingStart& start, TraceWriter* trace) {
  auto store = std::make_unique<engine::MemoryStore>();
  if (start.store) {
    for (const auto& [key, value] : *start.store) {
      if (const auto* i = std::get_if<std::int32_t>(&value)) store->SetInt(key, *i);
      if (const auto* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
      if (const auto* t = std::get_if<std::string>(&value)) store->SetString(key, *t);
    }
  }
  // The store is filled before it is wrapped, so the trace sees the writes of the replayed game
  // and not the starting values.
  if (!trace) return store;
  return std::make_unique<ObservedStore>(std::move(store), [trace](std::string_view key, const auto& value) {
    trace->OnPrefs(key, value);
  });
}

// Why the recording cannot be replayed by this build on this content; "" when it can.
std::string Refusal(const std::string& file, const RecordingStart& start) {
  // The version is compared first, so the content is hashed only for a recording of this same
  // version.
  if (start.version != BuildVersion()) {
    return "--replay " + file + " was recorded by version " + start.version + "; this is version " + BuildVersion();
  }
  const std::string content = ContentHash();
  if (start.content != content) {
    return "--replay " + file + " was recorded with other content (hash " + start.content + "; this content's is " +
           content + ")";
  }
  return "";
}

// As the auto-player prints them: an attempt once its end screen is left (its line then
// shows the reward paid) or another began, or, with `all`, as soon as it ended.
void PrintEnded(const AttemptLog& log, std::size_t& printed, std::ostream& out, bool all) {
  const auto& attempts = log.Attempts();
  while (printed < attempts.size()) {
    const Attempt& a = attempts[printed];
    // With three attempts and `printed` at 1, the second is done once its result is no longer
    // Playing, as 2 < 3, even if its end screen was not left. An attempt still Playing is not
    // printed even with `all`.
    const bool done = a.result != AttemptResult::Playing &&
                      (all || a.left || a.result == AttemptResult::Unfinished || printed + 1 < attempts.size());
    // Stops at the first attempt that is not done, which keeps the lines in order and `printed`
    // equal to the number written.
    if (!done) return;
    out << AttemptLine(a) << "\n" << std::flush;
    ++printed;
  }
}

// The recorded program's own set-up, before its first frame.
void SetUp(const Recording& recording, AttemptLog& log, TraceWriter* trace) {
  const RecordingStart& start = recording.start;
  engine::Ads::Install(std::make_unique<engine::HeadlessAdsSdk>(ScriptOf(start.ads)));
  SettingsPanel::SetQuitShown(!start.page);
  // The callback does nothing: the panel is set up as in the recorded run, but a replayed press
  // saves no file.
  if (start.saveButton) SettingsPanel::SetSaveReplay([] {});
  if (!start.byAutoPlayer) VantixApp::Initialize();
  engine::Random::Seed(start.seed);
  // Each frame advances the clock by 1/60 s whatever the machine's speed, so 600 frames are ten
  // seconds of game time.
  engine::FrameLoop::UseSimulatedClock(1.0 / 60.0);
  LevelScene::RegisterScenes();
  engine::SceneObject* host = engine::SceneObject::Create(start.byAutoPlayer ? "AutoPlayer" : "Replay");
  auto* observer = host->AddComponent<BattleObserver>();
  observer->AddListener(&log);
  if (trace) observer->AddListener(trace);
  engine::SceneObject::KeepAcrossLoads(*host);
  // Has to stay last: it undoes any draw made during the set-up, so the first frame starts from
  // the state that Start saved.
  engine::Random::Restore(start.random);
}

}  // namespace

// Status 2 means the content or the recording was refused before anything was played, 1 that the
// trace could not be opened or written, and 0 that the input ran to its end, however many attempts
// were won.
int RunReplay(const CommandLine& line, std::ostream& out, std::ostream& err) {
  engine::Log::SetEchoInformation(false);
  if (!CheckContent(err)) return 2;
  const std::string& file = line.replayFile;
  std::string text;
  if (!engine::ReadFileText(file, text)) {
    err << "salvo: --replay " << file << " cannot be read\n";
    return 2;
  }
  Recording recording;
  std::string problem;
  if (!ParseRecording(text, recording, problem)) {
    err << "salvo: --replay " << file << ": " << problem << "\n";
    return 2;
  }
  if (std::string refusal = Refusal(file, recording.start); !refusal.empty()) {
    err << "salvo: " << refusal << "\n";
    return 2;
  }
  std::unique_ptr<TraceWriter> trace;
  if (!OpenTrace(line.traceFile, trace, err)) return 1;
  // Installed before SetUp and the first scene load, so that they find the recorded values and not
  // this program's own store.
  engine::PreferenceStore::Install(StoreOf(recording.start, trace.get()));
  AttemptLog log;
  const bool quitShown = SettingsPanel::QuitShown();  // this program's own, put back after
  SetUp(recording, log, trace.get());
  engine::InputPlayer player(std::move(recording.input));
  player.Start();
  engine::SceneManager::LoadScene(LevelScene::BootScene);
  std::size_t printed = 0;
  while (!player.Finished()) {
    engine::FrameLoop::Step();
    PrintEnded(log, printed, out, false);
  }
  // Prints an attempt that ended without its end screen being left. One still being played gets no
  // line, yet counts in the total below.
  PrintEnded(log, printed, out, true);
  // Asked of the player because the input was moved into it, and read before Stop.
  const std::int64_t frames = player.Recording().endFrame;
  player.Stop();
  // The order matters: the observer was given plain pointers to the log and the trace, so the
  // runtime is reset while both exist. The store's watcher points to the trace too, so the store
  // is replaced before the trace is closed.
  engine::EngineRuntime::Reset();
  engine::PreferenceStore::Install(nullptr);
  SettingsPanel::SetQuitShown(quitShown);
  SettingsPanel::SetSaveReplay({});
  if (trace) {
    if (std::string reason = trace->Close(); !reason.empty()) {
      err << "salvo: the trace file " << line.traceFile << " could not be written: " << reason << "\n";
      return 1;
    }
  }
  out << "replayed " << frames << " frames: won " << log.Won() << " of " << log.Attempts().size()
      << (log.Attempts().size() == 1 ? " attempt\n" : " attempts\n");
  return 0;
}

#endif

}  // namespace salvo

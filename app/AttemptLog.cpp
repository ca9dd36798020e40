/*
 * Turns the battle's callbacks into a list of attempt records, and a record into a line of text.
 * OnLevelLoaded appends a record, the counting callbacks change it through Current, and Close
 * settles its result, times and stored progress. Only the last record can be undecided, so a
 * callback that arrives between levels finds no attempt and changes nothing. A next or restart
 * press afterwards marks the decided record as left and reads its coins and fleet again.
 */
#include "app/AttemptLog.h"

#include "app/JsonLine.h"
#include "engine/core/Time.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/meta/MonetizationSettings.h"
#include "game/ships/PlayerData.h"
#include "game/battle/SharedData.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"

namespace salvo {

int AttemptLog::Won() const {
  int won = 0;
  for (const Attempt& a : attempts) won += a.result == AttemptResult::Won ? 1 : 0;
  return won;
}

// Null before the first level and once the last attempt is decided, so callers test it first. The
// pointer leads into the vector and must not be kept past the push_back in OnLevelLoaded.
Attempt* AttemptLog::Current() {
  return !attempts.empty() && attempts.back().result == AttemptResult::Playing ? &attempts.back() : nullptr;
}

const Attempt* AttemptLog::Playing() const {
  return !attempts.empty() && attempts.back().result == AttemptResult::Playing ? &attempts.back() : nullptr;
}

namespace {

void ReadProgress(Attempt& attempt) {
  const engine::KeyValueStore& store = engine::PreferenceStore::Current();
  attempt.coins = store.GetInt(MonetizationSettings::CurrencyKey, 0);
  attempt.fleet = store.GetString(PlayerData::Key, "");
}

}  // namespace

// Setting the result makes Current return null from here on, so a second level end or a late hit
// can't alter the attempt.
void AttemptLog::Close(Attempt& attempt, AttemptResult result) {
  attempt.result = result;
  ReadProgress(attempt);
  attempt.gameSeconds = static_cast<double>(engine::Time::GameTime()) - attempt.startSeconds;
  auto wall = std::chrono::steady_clock::now() - attempt.wallStart;
  attempt.wallMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wall).count();
}

void AttemptLog::GiveUp() {
  if (Attempt* attempt = Current()) Close(*attempt, AttemptResult::Unfinished);
}

void AttemptLog::CountPurchase() {
  if (Attempt* attempt = Current()) ++attempt->purchases;
}

void AttemptLog::CountMerge() {
  if (Attempt* attempt = Current()) ++attempt->merges;
}

void AttemptLog::OnBusEvent(const SharedData*, std::string_view name, const Zarn::Eventis::EventisParam&) {
  bool leaving = name == EventsGame::OnNextLVLPressed || name == EventsGame::OnRestartPressed;
  // An attempt still being played is not marked here. If the stored balance went from 40 to 65
  // since the decision, coins becomes 65 while arrivalCoins keeps its value.
  if (!leaving || attempts.empty() || attempts.back().result == AttemptResult::Playing) return;
  attempts.back().left = true;
  ReadProgress(attempts.back());
}

void AttemptLog::OnLevelLoaded(const SharedData& data, int level, std::string_view scene) {
  // A level announced while another is still undecided leaves that one unfinished.
  GiveUp();
  Attempt attempt;
  attempt.number = static_cast<int>(attempts.size()) + 1;
  attempt.level = level;
  attempt.scene = scene;
  attempt.stages = data.Settings() ? static_cast<int>(data.Settings()->EnemyShips().size()) : 0;
  attempt.startSeconds = engine::Time::GameTime();
  // Kept apart from coins, which Close and OnBusEvent overwrite.
  attempt.arrivalCoins = engine::PreferenceStore::Current().GetInt(MonetizationSettings::CurrencyKey, 0);
  attempt.wallStart = std::chrono::steady_clock::now();
  attempts.push_back(attempt);
}

void AttemptLog::OnTurnStarted(const SharedData&, int) {
  if (Attempt* attempt = Current()) ++attempt->turns;
}

void AttemptLog::OnStage(const SharedData&, int stage) {
  if (Attempt* attempt = Current()) attempt->stage = stage;
}

void AttemptLog::OnLaunch(const SharedData&, int side, const std::vector<CellRef>& targets) {
  Attempt* attempt = Current();
  // A volley at three cells adds 3, not 1.
  if (attempt && side == 0) attempt->shots += static_cast<int>(targets.size());
}

void AttemptLog::OnShipDamaged(const SharedData&, int side, const ShipController&) {
  Attempt* attempt = Current();
  if (attempt && side > 0) ++attempt->hits;
}

void AttemptLog::OnLevelEnd(const SharedData&, bool won) {
  if (Attempt* attempt = Current()) Close(*attempt, won ? AttemptResult::Won : AttemptResult::Lost);
}

const char* ResultName(AttemptResult result) {
  switch (result) {
    case AttemptResult::Playing: return "playing";
    case AttemptResult::Won: return "won";
    case AttemptResult::Lost: return "lost";
    case AttemptResult::Unfinished: return "unfinished";
  }
  return "";
}

std::string AttemptLine(const Attempt& a) {
  // An empty fleet prints as "-", so the field is not left blank. An attempt still being played
  // would show coins=0 and fleet=-, since its progress is first read when it is closed.
  return "attempt=" + std::to_string(a.number) + " level=" + std::to_string(a.level) + " scene=" + a.scene +
         " stages=" + std::to_string(a.stage) + "/" + std::to_string(a.stages) + " result=" + ResultName(a.result) +
         " turns=" + std::to_string(a.turns) + " shots=" + std::to_string(a.shots) + " hits=" + std::to_string(a.hits) +
         " coins=" + std::to_string(a.coins) + " fleet=" + (a.fleet.empty() ? "-" : a.fleet) + " coins_in=" + std::to_string(a.arrivalCoins) +
         " bought=" + std::to_string(a.purchases) + " merged=" + std::to_string(a.merges) + " game_s=" + JsonLine::RealText(a.gameSeconds, 2) + " wall_ms=" + std::to_string(a.wallMilliseconds);
}

}  // namespace salvo

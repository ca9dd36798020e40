/*
 * Keeps the coin balance behind one preference value, and reads, checks and applies the authored
 * coin rules. Balance access goes through CurrencyPrefs, which makes the value on demand and may
 * give null; then the balance reads as 0 and transactions fail. Read fills the fields and hands
 * the nested wheel object to ReadWheel, while Validate looks for mistakes in the wheel that the
 * limits of a single field cannot catch.
 */
#include "game/meta/MonetizationSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"
#include "engine/core/NumberText.h"

using Zarn::HandyPrefs::PrefsInt;

namespace {

std::string Degrees(float angle) {
  // %g is the stream's default float form: six significant digits.
  return engine::NumberText::General(angle);
}

}  // namespace

PrefsInt* MonetizationSettings::CurrencyPrefs() {
  // A failed Create leaves the reference null, so the next call tries again.
  if (!currency) currency = PrefsInt::Create(CurrencyKey, 0);
  return currency.Get();
}

int MonetizationSettings::Currency() {
  PrefsInt* balance = CurrencyPrefs();
  return balance ? balance->Value() : 0;
}

bool MonetizationSettings::Transaction(int value) {
  PrefsInt* balance = CurrencyPrefs();
  if (!balance) return false;
  // Widened to 64 bits so that neither negating the lowest int nor adding a large credit overflows
  // before the clamp below.
  const std::int64_t current = balance->Value();
  // With a balance of 50, a value of -60 fails because 50 < 60, while -50 passes and leaves 0.
  if (value <= 0 && current < -static_cast<std::int64_t>(value)) return false;
  const std::int64_t next = current + value;
  constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
  balance->SetValue(static_cast<std::int32_t>(next > largest ? largest : next));
  return true;
}

int MonetizationSettings::ScrapRefund(int decks) const {
  if (decks < 1) return 0;
  // Merging two ships of d decks makes one of d + 1: a ship is worth its one-deck ships.
  const double worth = static_cast<double>(shipCost) * std::ldexp(1.0, std::min(decks, 20) - 1);
  // With shipCost 25 and scrapRefund 0.5, one deck is worth 25 and pays 12 (12.5 rounded down);
  // three decks are worth 25 x 4 = 100 and pay 50.
  return static_cast<int>(std::floor(worth * scrapRefund));
}

void MonetizationSettings::Read(engine::ContentReader& reader) {
  reader.Read("currencyPerHealth", currencyPerHealth);
  reader.Read("shipCost", shipCost, 0, 1000000);
  reader.Read("oneShipPerLevel", oneShipPerLevel);
  reader.Read("scrapRefund", scrapRefund, 0.0f, 1.0f);
  reader.ReadObject("rewardWheel", [this](engine::ContentReader& r) { ReadWheel(r); });
}

void MonetizationSettings::ReadWheel(engine::ContentReader& reader) {
  reader.Read("range", wheelRange);
  reader.Read("swingSeconds", wheelSwingSeconds, 0.05f, 60.0f);
  reader.Read("bonusDelay", wheelBonusDelay, 0.0f, 60.0f);
  // The built-in zones go first, or the authored ones would be appended behind them and lose
  // shared angles to them.
  wheelZones.clear();
  reader.ReadObjects("zones", [this](engine::ContentReader& r, std::size_t) {
    engine::Vector3 zone{0.0f, 0.0f, 1.0f};
    r.Read("from", zone.x, -180.0f, 180.0f);
    r.Read("to", zone.y, -180.0f, 180.0f);
    int multiplier = 1;
    r.Read("multiplier", multiplier, 1, 100);
    zone.z = static_cast<float>(multiplier);
    // A zone of one single angle is accepted. A reversed one is reported but still stored; no
    // angle lies in it, so it covers nothing in FindUncoveredAngle.
    if (zone.x > zone.y) r.Problem("to", "a zone ends at or after its start (\"from\")");
    wheelZones.push_back(zone);
    r.Finish();
  });
  reader.Finish();
}

bool MonetizationSettings::FindUncoveredAngle(float& angle) const {
  const float low = std::min(wheelRange.x, wheelRange.y);
  const float high = std::max(wheelRange.x, wheelRange.y);
  // Whole degrees and both ends: zones are authored in whole or half degrees.
  for (float a = low; a <= high + 0.25f; a += 0.5f) {
    // The loop may step up to a quarter degree past the end, and the clamp puts that sample on the
    // end itself: with high at 60.3, the step at 60.5 tests 60.3.
    const float at = std::min(a, high);
    bool held = false;
    for (const engine::Vector3& zone : wheelZones) held = held || (zone.x <= at && at <= zone.y);
    if (held) continue;
    angle = at;
    return true;
  }
  return false;
}

void MonetizationSettings::Validate(engine::ContentProblems& problems) const {
  for (float end : {wheelRange.x, wheelRange.y}) {
    if (end < -180.0f || end > 180.0f) {
      problems.Add(SourcePath(), "/rewardWheel/range", "the swing's ends are angles within -180..180 degrees");
      // Zones are limited to -180..180 themselves, so they could not cover such a swing and a
      // coverage message would only repeat the same mistake.
      return;
    }
  }
  float angle = 0.0f;
  if (FindUncoveredAngle(angle)) {
    problems.Add(SourcePath(), "/rewardWheel/zones",
                 "the zones must cover the whole swing; no zone holds " + Degrees(angle) + " degrees");
  }
}

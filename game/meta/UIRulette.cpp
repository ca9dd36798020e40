/*
 * Swings an arrow between two angles and pays the level reward, either plain or multiplied by the
 * zone the arrow stopped in. Both buttons share isTaken, so the first press decides and the other
 * is ignored. The bonus path freezes the arrow, waits for the answer to the reward request and
 * falls back to the plain reward on a refusal. Each path ends by raising the next-level event.
 */
#include "game/meta/UIRulette.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Function.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/util/DelayAction.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/battle/SharedData.h"
#include "game/meta/MonetizationSettings.h"

namespace {

// Products are formed in 64 bits and cut to the int range here: 3 * 1000000000 becomes 2147483647
// instead of overflowing.
int Clamped(std::int64_t value) {
  constexpr std::int64_t largest = std::numeric_limits<int>::max();
  constexpr std::int64_t smallest = std::numeric_limits<int>::min();
  return static_cast<int>(value > largest ? largest : (value < smallest ? smallest : value));
}

}  // namespace

void UIRulette::OnInit() {
  if (engine::Transform* pointer = arrow.Get()) pointer->SetLocalEulerAngles({0.0f, 0.0f, range.x});
  if (engine::Text* label = currencyLabel.Get()) label->text = std::to_string(Reward());
  engine::Ref<UIRulette> self(this);
  if (engine::Button* bonus = getBonusReward.Get()) bonus->onClick.Add([self] {
      if (UIRulette* wheel = self.Get()) wheel->HandleBonus();
    });
  if (engine::Button* plain = getDefaultReward.Get()) plain->onClick.Add([self] {
      if (UIRulette* wheel = self.Get()) wheel->HandleDefault();
    });
}

void UIRulette::OnEnable() { Swing(true); }

void UIRulette::OnDisable() { process.Kill(); }

// Each finished leg starts the opposite one, so the arrow swings between range.x and range.y until
// process is killed.
void UIRulette::Swing(bool outward) {
  engine::Transform* pointer = arrow.Get();
  if (!pointer) return;
  engine::Ref<UIRulette> self(this);
  process = engine::Tween::LocalRotate(*pointer, {0.0f, 0.0f, outward ? range.y : range.x}, duration)
                .SetEase(curve)
                .OnComplete([self, outward] {
                  if (UIRulette* wheel = self.Get()) wheel->Swing(!outward);
                });
}

// Without level settings the reward is 0, so a payout is then 0 whatever the multiplier.
int UIRulette::Reward() const {
  const LevelSettings* settings = sharedData ? sharedData->Settings() : nullptr;
  return settings ? settings->Reward() : 0;
}

void UIRulette::HandleReward(int mult) {
  if (MonetizationSettings* coins = MonetizationSettings::Instance()) {
    coins->Transaction(Clamped(static_cast<std::int64_t>(mult) * Reward()));
  }
}

void UIRulette::HandleDefault() {
  if (isTaken) return;
  isTaken = true;
  PayDefault();
}

void UIRulette::PayDefault() {
  HandleReward(1);
  RaiseNextLevel();
}

void UIRulette::RaiseNextLevel() { EventisOrrinExtension::OnEvent(this, EventsGame::OnNextLVLPressed); }

void UIRulette::HandleBonus() {
  if (isTaken) return;
  isTaken = true;
  // The arrow stops at the press, because its angle is read only when the answer arrives.
  process.Kill();
  engine::Ref<UIRulette> self(this);
  // The flag is shared by all copies of the completion, so a second answer through any copy pays
  // nothing.
  auto answered = std::make_shared<bool>(false);
  engine::Function<void(bool)> completion = [self, answered](bool result) {
    UIRulette* wheel = self.Get();
    if (!wheel || *answered) return;
    *answered = true;
    wheel->HandleBonusResult(result);
  };
  EventisOrrinExtension::OnEvent(this, EventsGame::OnCallReward, completion);
}

void UIRulette::HandleBonusResult(bool result) {
  if (!result) {
    PayDefault();
    return;
  }
  bool found = false;
  const engine::Transform* pointer = arrow.Get();
  // Without an arrow the start angle range.x is used. An angle outside the zones is logged and
  // still pays the reward once, as the multiplier is then 1.
  const int mult = MultiplierAt(pointer ? pointer->LocalEulerAngles().z : range.x, found);
  if (!found) engine::Log::Error(kNoZone);
  // The label goes through the same clamp as HandleReward, so it shows the amount passed to the
  // transaction.
  const int coins = Clamped(static_cast<std::int64_t>(mult) * Reward());
  if (engine::Text* label = currencyLabel.Get()) label->text = std::to_string(coins);
  HandleReward(mult);
  engine::Ref<UIRulette> self(this);
  DelayAction::Call(
      [self] {
        UIRulette* wheel = self.Get();
        if (!wheel) return;
        wheel->GetSceneObject().SetActive(false);
        wheel->RaiseNextLevel();
      },
      delay);
}

int UIRulette::MultiplierAt(float degrees, bool& found) const {
  // Brings the angle into the range above -180 up to 180, so that a rotation read back as 330
  // matches a zone authored around -30; likewise 370 becomes 10 and -190 becomes 170.
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  if (angle > 180.0f) angle -= 360.0f;
  // The angle comes back from a rotation: read it to a thousandth of a degree, so an arrow
  // resting on a zone's authored end is inside it.
  angle = std::round(angle * 1000.0f) / 1000.0f;
  // The first matching zone wins, so the order of zones decides where two of them overlap.
  for (const engine::Vector3& zone : zones) {
    if (ValidateZone(angle, zone.x, zone.y)) {
      found = true;
      return RoundHalfToEven(zone.z);
    }
  }
  found = false;
  return 1;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. Taking the floor
// first makes the rule hold for negative values too.
int UIRulette::RoundHalfToEven(float value) {
  const double lower = std::floor(static_cast<double>(value));
  const double rest = static_cast<double>(value) - lower;
  double rounded = lower;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(lower, 2.0) != 0.0)) rounded = lower + 1.0;
  constexpr double largest = std::numeric_limits<int>::max();
  constexpr double smallest = std::numeric_limits<int>::min();
  // The negated comparison also catches NaN, which gives the largest int; the limits are tested
  // before the cast because converting an out-of-range double to int is undefined.
  if (!(rounded <= largest)) return std::numeric_limits<int>::max();
  if (rounded < smallest) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

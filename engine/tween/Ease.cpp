// The easing formulas and the name table behind Ease.h.
#include "engine/tween/Ease.h"
#include "engine/core/Trig.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Overshoot strength for InBack and OutBack: InBack dips to about -0.1 near t = 0.42, and OutBack
// peaks at about 1.1.
constexpr float kBack = 1.70158f;
// Larger because each half of InOutBack is scaled down by two; about 2.595 keeps the overshoot
// near 0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * Mathf::Pi / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::Pi / 4.5f;

// Four parabolas of the same steepness, each shifted to its own centre and raised so that
// neighbours meet at 1. Since n equals d * d, the first arc reaches 1 at t = 1 / d. The second has
// half-width 0.5 / d, which adds 0.25 to its floor of 0.75. Changing n, d or one offset alone
// makes the curve jump.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In/out pair built from an "in" power curve: used for Quad..Quint.
float InOutPower(float t, float power) {
  // The factor 2^(power - 1) makes both halves meet at 0.5. With power 3, t = 0.25 gives 4 *
  // 0.015625 = 0.0625 and t = 0.75 gives the mirrored 0.9375.
  return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                  : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

float Expo(Ease ease, float t) {
  // The exponentials don't reach the ends by themselves: InExpo's formula would give 2^-10, about
  // 0.001, at t = 0.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    default:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
  }
}

// The sine offsets set the phase so the curves join up. InElastic's argument at t = 1 is -0.75 *
// kElastic, a sine of -1, which the leading minus turns into 1. For the in-out case both halves
// give 0.5 at t = 0.5.
float Elastic(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::InElastic:
      return -std::pow(2.0f, 10.0f * t - 10.0f) * engine::Trig::Sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * engine::Trig::Sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    default:
      return t < 0.5f
                 ? -(std::pow(2.0f, 20.0f * t - 10.0f) * engine::Trig::Sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                 : (std::pow(2.0f, -20.0f * t + 10.0f) * engine::Trig::Sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f +
                       1.0f;
  }
}

float Back(Ease ease, float t) {
  switch (ease) {
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      // InBack mirrored, 1 - InBack(1 - t), written with u = t - 1, which is zero or negative
      // here.
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    default:
      if (t < 0.5f) {
        float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
      } else {
        float u = 2.0f * t - 2.0f;
        return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
      }
  }
}

struct NamedEase {
  Ease ease;
  std::string_view name;
};

// Searched in both directions, by EaseName and ParseEase. An enumerator without a row would be
// named "Linear" and could not be parsed back.
constexpr NamedEase kNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},       {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},     {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},     {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},       {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},       {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},   {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

// The first test is negated so that a NaN progress also returns 0 instead of passing through the
// formulas.
float EvaluateEase(Ease ease, float t) {
  // Exact ends for every ease, so a finished tween lands exactly on its end value.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - engine::Trig::Cos(t * Mathf::Pi / 2.0f);
    case Ease::OutSine: return engine::Trig::Sin(t * Mathf::Pi / 2.0f);
    case Ease::InOutSine: return -(engine::Trig::Cos(Mathf::Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    // The Out forms are the In forms mirrored: t = 0.25 gives 1 - 0.5625 = 0.4375.
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return InOutPower(t, 2.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return InOutPower(t, 3.0f);
    case Ease::InQuart: return std::pow(t, 4.0f);
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return InOutPower(t, 4.0f);
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return InOutPower(t, 5.0f);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo: return Expo(ease, t);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack: return Back(ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs the full bounce at double speed and half height. At t = 0.25,
      // OutBounce(0.5) is 0.765625, so the result is 0.1171875.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that matches no case; it then eases linearly.
  return t;
}

std::string_view EaseName(Ease ease) {
  for (const NamedEase& n : kNames) {
    if (n.ease == ease) return n.name;
  }
  return "Linear";
}

// The match is exact and case-sensitive, so "outback" is not found.
bool ParseEase(std::string_view name, Ease& out) {
  for (const NamedEase& n : kNames) {
    if (n.name == name) {
      out = n.ease;
      return true;
    }
  }
  return false;
}

}  // namespace engine

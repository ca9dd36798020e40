// Named eases, animation curves and the Easing wrapper.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"

using namespace engine;

namespace {

// The endpoint and name tests loop over this table, so an ease missing here escapes both.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

// The comparisons are exact because a tween must land on its end value without rounding residue.
// Inputs outside 0 to 1 read as the nearer end, so -0.5 gives 0 and 1.5 gives 1.
TEST(Ease, EveryEaseStartsAtZeroEndsExactlyAtOneAndClampsItsInput) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f);
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The Out forms mirror the In forms: OutBack(0.5) = 1 - InBack(0.5) = 1 + 0.0876975. The Back
  // and Elastic rows show that results may leave the range 0 to 1 between the ends; only the input
  // is clamped.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.29289322f},    {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, 0.8660254f},    {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRejected) {
  for (Ease e : kAllEases) {
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(ParseEase(EaseName(e), parsed)) << EaseName(e);
    EXPECT_EQ(parsed, e);
  }
  // Starts from a value other than Linear, so a failed parse that wrote a default would show.
  Ease untouched = Ease::OutBack;
  EXPECT_FALSE(ParseEase("outback", untouched));
  EXPECT_EQ(untouched, Ease::OutBack);
}

TEST(AnimationCurve, HermiteSegmentsUseTheKeysTangents) {
  // Arguments are start time, start value, end time, end value: the slope is (6 - 2) / 2 = 2, so
  // time 0.5 gives 2 + 1 = 3.
  AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
  EXPECT_NEAR(line.Evaluate(0.5f), 3.0f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(1.0f), 4.0f, 1e-5f);

  // Flat tangents: h01(s) = 3s^2 - 2s^3.
  AnimationCurve s = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_NEAR(s.Evaluate(0.25f), 0.15625f, 1e-5f);
  EXPECT_NEAR(s.Evaluate(0.5f), 0.5f, 1e-5f);

  // Out tangent 2 on the first key: 2 * h10(0.5) + h01(0.5) = 0.25 + 0.5.
  AnimationCurve steep({Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
  EXPECT_NEAR(steep.Evaluate(0.5f), 0.75f, 1e-5f);

  // Three keys: each segment is evaluated on its own.
  AnimationCurve hill({Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.0f), Keyframe(1.0f, 0.0f)});
  EXPECT_NEAR(hill.Evaluate(0.5f), 1.0f, 1e-6f);
  // Time 0.75 is halfway through the second segment, so s = 0.5 there and the value falls midway
  // between 1 and 0.
  EXPECT_NEAR(hill.Evaluate(0.75f), 0.5f, 1e-5f);
  EXPECT_NEAR(hill.Evaluate(0.25f), hill.Evaluate(0.75f), 1e-5f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysAndHandlesDegenerateCurves) {
  AnimationCurve c({Keyframe(1.0f, 5.0f), Keyframe(2.0f, 7.0f)});
  EXPECT_EQ(c.Evaluate(0.0f), 5.0f);
  EXPECT_EQ(c.Evaluate(3.0f), 7.0f);
  // NaN yields the first key's value and does not spread into the result.
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 5.0f);

  // An empty curve reads 0, and a single key holds its value at a time other than its own.
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(AnimationCurve({Keyframe(0.3f, 4.0f)}).Evaluate(0.9f), 4.0f);

  // An infinite tangent turns the segment into a step: it holds the left key's value until the
  // next key's time is reached.
  float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 3.0f)});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, KeysStaySortedAndATimeHoldsOneKey) {
  AnimationCurve c;
  c.AddKey(1.0f, 10.0f);
  c.AddKey(0.0f, 0.0f);
  // AddKey returns the index in time order. Adding at an occupied time replaces that key, so the
  // index stays 1 and the length stays 3.
  EXPECT_EQ(c.AddKey(0.5f, 3.0f), 1);
  EXPECT_EQ(c.AddKey(0.5f, 4.0f), 1);
  ASSERT_EQ(c.Length(), 3);
  EXPECT_EQ(c.Keys()[1].value, 4.0f);
  EXPECT_EQ(c.StartTime(), 0.0f);
  EXPECT_EQ(c.EndTime(), 1.0f);
  // An index outside the keys is ignored, so only the second call removes one.
  c.RemoveKey(7);
  c.RemoveKey(1);
  EXPECT_EQ(c.Length(), 2);
}

TEST(Easing, CurvesAreReadAcrossTheirOwnKeyRange) {
  Easing overTwoSeconds(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
  // Progress 0.5 maps to time 1 of the 0 to 2 key range. Read as a raw time it would give 0.25.
  EXPECT_NEAR(overTwoSeconds.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_TRUE(overTwoSeconds.UsesCurve());

  Easing named(Ease::InQuad);
  EXPECT_NEAR(named.Evaluate(0.5f), 0.25f, 1e-6f);
  // An empty curve falls back to linear here, although the curve itself would evaluate to 0.
  EXPECT_NEAR(Easing(AnimationCurve()).Evaluate(0.3f), 0.3f, 1e-6f);
  EXPECT_EQ(Easing().Evaluate(0.3f), 0.3f);
}

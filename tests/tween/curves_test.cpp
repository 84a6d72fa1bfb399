/*
 * Checks the two kinds of curve that shape a tween: built-in easings, evaluated by type, and keyed
 * curves, evaluated from a list of keys. The easing tests sweep the type range for shared
 * end-point rules, then compare chosen points with fixed values. The keyed tests build a curve
 * with Through, from raw keys or from JSON, and judge it through Evaluate. The tests share no
 * state and need no world.
 */
#include <gtest/gtest.h>

#include "engine/core/record.h"
#include "engine/tween/easing.h"
#include "engine/tween/keyed_curve.h"

using Engine::Easing;
using Engine::KeyedCurve;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtExactlyOne) {
  for (int i = 0; i < Easing::kTypeCount; ++i) {
    // The cast relies on the enum values running from 0 to kTypeCount - 1 without gaps.
    const auto type = static_cast<Easing::Type>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(Easing::Evaluate(type, 0.0F), 0.0F);
    EXPECT_EQ(Easing::Evaluate(type, 1.0F), 1.0F);
    EXPECT_EQ(Easing::Evaluate(type, -0.5F), 0.0F);  // clamped
    EXPECT_EQ(Easing::Evaluate(type, 1.5F), 1.0F);
    // NaN must land on the start value, since a NaN that got through would spread into whatever
    // the curve drives.
    EXPECT_EQ(Easing::Evaluate(type, std::numeric_limits<float>::quiet_NaN()), 0.0F);
    // Continuous near the ends: no curve jumps at the first or last moment.
    EXPECT_NEAR(Easing::Evaluate(type, 1e-6F), 0.0F, 0.01F);
    // Floats just below 1 are about 6e-8 apart, so this argument stays distinct from 1 and tests
    // the curve itself, not the clamp.
    EXPECT_NEAR(Easing::Evaluate(type, 1.0F - 1e-6F), 1.0F, 0.01F);
  }
}

TEST(Easing, KnownMidpoints) {
  struct Case {
    Easing::Type m_Type;
    float m_T;
    float m_Expected;
  };
  // InOutQuad joins two half parabolas: at 0.25 it gives 2 * 0.25 * 0.25 = 0.125, and at 0.75 the
  // mirror image, 1 - 0.125 = 0.875. OutBounce first touches its end value at 1 / 2.75.
  const Case cases[] = {
      {Easing::Type::Linear, 0.3F, 0.3F},      {Easing::Type::InQuad, 0.5F, 0.25F},
      {Easing::Type::OutQuad, 0.5F, 0.75F},    {Easing::Type::InOutQuad, 0.25F, 0.125F},
      {Easing::Type::InOutQuad, 0.75F, 0.875F}, {Easing::Type::InCubic, 0.5F, 0.125F},
      {Easing::Type::OutCubic, 0.5F, 0.875F},  {Easing::Type::InOutSine, 0.5F, 0.5F},
      {Easing::Type::InOutBounce, 0.5F, 0.5F}, {Easing::Type::OutBounce, 1.0F / 2.75F, 1.0F},
  };
  for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.m_Type, c.m_T), c.m_Expected, 1e-5F) << static_cast<int>(c.m_Type);
  EXPECT_GT(Easing::Evaluate(Easing::Type::OutBack, 0.7F), 1.0F);  // overshoots, then settles
  EXPECT_LT(Easing::Evaluate(Easing::Type::InBack, 0.2F), 0.0F);
}

TEST(KeyedCurve, PassesThroughItsKeysAndHoldsTheEnds) {
  const KeyedCurve curve = KeyedCurve::Through({{0.0F, 0.0F}, {0.3F, 1.5F}, {1.0F, 0.0F}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0F), 0.0F);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.3F), 1.5F);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0F), 0.0F);
  EXPECT_FLOAT_EQ(curve.Evaluate(-2.0F), 0.0F);
  EXPECT_FLOAT_EQ(curve.Evaluate(7.0F), 0.0F);
  // The peak key is an extremum: a smooth curve does not rise above it.
  for (float t = 0.0F; t <= 1.0F; t += 0.01F) EXPECT_LE(curve.Evaluate(t), 1.5F + 1e-5F) << t;
}

TEST(KeyedCurve, SmoothTangentsDoNotOvershootMonotoneKeys) {
  // The segment slopes are 0.5, 1.125 and 0.5, so a tangent taken carelessly at an inner key could
  // make the curve dip or pass 1.
  const KeyedCurve curve = KeyedCurve::Through({{0.0F, 0.0F}, {0.1F, 0.05F}, {0.9F, 0.95F}, {1.0F, 1.0F}});
  float last = 0.0F;
  for (float t = 0.0F; t <= 1.0F; t += 0.005F) {
    const float v = curve.Evaluate(t);
    // The small allowance is for float rounding between neighbouring samples, not for a real dip.
    EXPECT_GE(v, last - 1e-6F) << t;
    EXPECT_LE(v, 1.0F) << t;
    last = v;
  }
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1F), 0.05F);
}

TEST(KeyedCurve, LinearTangentsGiveStraightSegments) {
  const KeyedCurve curve = KeyedCurve::Through({{0.0F, 0.0F}, {0.5F, 2.0F}, {1.0F, 1.0F}}, KeyedCurve::Tangents::Linear);
  // Halfway through a segment a straight line gives the mean of its keys: (0 + 2) / 2 = 1 here and
  // (2 + 1) / 2 = 1.5 on the next line.
  EXPECT_NEAR(curve.Evaluate(0.25F), 1.0F, 1e-6F);
  EXPECT_NEAR(curve.Evaluate(0.75F), 1.5F, 1e-6F);
}

TEST(KeyedCurve, EdgeShapes) {
  EXPECT_EQ(KeyedCurve().Evaluate(0.5F), 0.0F);
  // A lone key gives its value at other times too, and a curve without keys gives 0.
  EXPECT_EQ(KeyedCurve::Through({{0.2F, 3.0F}}).Evaluate(0.9F), 3.0F);
  // An infinite tangent holds the left value until the next key: a step.
  const KeyedCurve step({{0.0F, 1.0F, 0.0F, std::numeric_limits<float>::infinity()}, {1.0F, 5.0F, 0.0F, 0.0F}});
  EXPECT_EQ(step.Evaluate(0.99F), 1.0F);
  // The step ends exactly at the next key's time, where that key's own value takes over.
  EXPECT_EQ(step.Evaluate(1.0F), 5.0F);
  // Two keys at the same time do not divide by zero.
  const KeyedCurve jump({{0.5F, 0.0F, 0.0F, 0.0F}, {0.5F, 1.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 0.0F, 0.0F}});
  // Only finiteness is required; which of the two values wins at 0.5 is left open.
  EXPECT_TRUE(std::isfinite(jump.Evaluate(0.5F)));
}

TEST(KeyedCurve, ReadsFromJsonTolerantly) {
  const Engine::Json json = Engine::Json::parse(R"({"m_Keys":[{"m_Time":0,"m_Value":1},{"m_Time":1,"m_Value":3,"extra":true}]})");
  KeyedCurve curve;
  Engine::Records::Report report;
  Engine::Records::Read(json, curve, report);
  EXPECT_TRUE(report.Ok());
  // Asserted rather than expected, because the next check indexes the second key.
  ASSERT_EQ(curve.GetKeys().size(), 2U);
  EXPECT_EQ(curve.GetKeys()[1].m_InTangent, 0.0F);  // missing keys keep their defaults
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0F), 3.0F);

  KeyedCurve bad;
  Engine::Records::Report badReport;
  // A value of the wrong type must show up in the report, unlike the unknown "extra" key above,
  // which is accepted.
  Engine::Records::Read(Engine::Json::parse(R"({"m_Keys":[{"m_Time":"soon"}]})"), bad, badReport);
  EXPECT_FALSE(badReport.Ok());
}

#include <cmath>
#include <cstdint>
#include <random>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/physics/circle_overlap.h"

namespace {

struct Circle {
  b2CircleShape m_Shape;
  b2Transform m_Pose;
};

Circle Make(float _x, float _y, float _radius, float _angle = 0.0F, b2Vec2 _centre = b2Vec2(0.0F, 0.0F)) {
  Circle c;
  c.m_Shape.m_radius = _radius;
  c.m_Shape.m_p = _centre;
  c.m_Pose.Set(b2Vec2(_x, _y), _angle);
  return c;
}

// The shortcut must give Box2D's own answer for every pair, above all at the edge, where a
// different rounding of the distance less the radii would flip it.
TEST(CircleOverlap, AnswersAsBox2DDoesEvenAtTheEdge) {
  const Circle cases[][2] = {
      {Make(0, 0, 0.1F), Make(0.2F, 0, 0.1F)},                 // touching
      {Make(0, 0, 0.1F), Make(0.2F + 1e-6F, 0, 0.1F)},         // just apart, inside the tolerance
      {Make(0, 0, 0.1F), Make(0.2F + 1e-5F, 0, 0.1F)},         // apart by more than it
      {Make(0, 0, 0.1F), Make(0, 0, 0.1F)},                    // the same place
      {Make(1, 1, 0.0F), Make(1, 1, 0.0F)},                    // two points at one place
      {Make(0, 0, 0.0F), Make(1e-7F, 0, 0.0F)},                // two points closer than epsilon
      {Make(3, -2, 0.301F), Make(3.4F, -2.05F, 0.1F, 1.3F, b2Vec2(0.05F, -0.02F))},  // an offset centre, turned
      {Make(-5, 7, 0.2F), Make(-5.3F, 7.3F, 0.2F)},
  };
  for (const auto& pair : cases)
    EXPECT_EQ(Engine::CirclesOverlap(pair[0].m_Shape, pair[0].m_Pose, pair[1].m_Shape, pair[1].m_Pose),
              b2TestOverlap(&pair[0].m_Shape, 0, &pair[1].m_Shape, 0, pair[0].m_Pose, pair[1].m_Pose))
        << pair[1].m_Pose.p.x << "," << pair[1].m_Pose.p.y;

  // Pairs scattered round the edge, a few float steps either side of touching.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-20.0F, 20.0F);
  std::uniform_real_distribution<float> size(0.0F, 1.0F);
  std::uniform_real_distribution<float> turn(0.0F, 6.2831853F);
  std::uniform_int_distribution<int> steps(-40, 40);
  int overlapping = 0;
  int apart = 0;
  for (int i = 0; i < 20000; ++i) {
    const Circle a = Make(place(random), place(random), size(random));
    const float rB = size(random);
    const float angle = turn(random);
    float gap = a.m_Shape.m_radius + rB;
    for (int s = steps(random); s != 0; s += s > 0 ? -1 : 1)
      gap = std::nextafter(gap, s > 0 ? 100.0F : 0.0F);
    const Circle b = Make(a.m_Pose.p.x + gap * std::cos(angle), a.m_Pose.p.y + gap * std::sin(angle), rB);
    const bool expected = b2TestOverlap(&a.m_Shape, 0, &b.m_Shape, 0, a.m_Pose, b.m_Pose);
    ASSERT_EQ(Engine::CirclesOverlap(a.m_Shape, a.m_Pose, b.m_Shape, b.m_Pose), expected) << "pair " << i;
    (expected ? overlapping : apart) += 1;
  }
  // Both answers occur, so the edge itself was exercised.
  EXPECT_GT(overlapping, 1000);
  EXPECT_GT(apart, 1000);
}

}  // namespace

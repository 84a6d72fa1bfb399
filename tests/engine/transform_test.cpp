#include <gtest/gtest.h>

#include "tests/support/test_world.h"

using Zarvo::Testing::TestWorld;

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
  const glm::vec3 cases[] = {{0, 0, 90}, {0, 0, 350}, {0, 0, -10}, {30, 45, 60}, {10, 200, 300}};
  const glm::vec3 expected[] = {{0, 0, 90}, {0, 0, 350}, {0, 0, 350}, {30, 45, 60}, {10, 200, 300}};
  TestWorld tw;
  auto& obj = tw.Create("T");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    obj.GetTransform().SetLocalEulerAngles(cases[i]);
    const glm::vec3 back = obj.GetTransform().GetLocalEulerAngles();
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(back[a], expected[i][a], 1e-3F) << "case " << i << " axis " << a;
  }
}

TEST(Transform, ChildFollowsRotatedParent) {
  TestWorld tw;
  auto& parent = tw.Create("Parent");
  auto& child = parent.CreateChild("Ball");
  parent.GetTransform().SetLocalPosition({2, 0, 0});
  child.GetTransform().SetLocalPosition({1, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 0, 90});  // z turns x towards y
  const glm::vec3 p = child.GetTransform().GetPosition();
  EXPECT_NEAR(p.x, 2.0F, 1e-5F);
  EXPECT_NEAR(p.y, 1.0F, 1e-5F);

  child.SetParent(nullptr, true);  // keeps its place in the world
  EXPECT_NEAR(child.GetTransform().GetPosition().y, 1.0F, 1e-5F);
  EXPECT_NEAR(child.GetTransform().GetLocalEulerAngles().z, 90.0F, 1e-3F);
}

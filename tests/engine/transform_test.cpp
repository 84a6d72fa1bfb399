/*
 * Checks the rotation, parenting and world matrices of transforms on objects made in a test world.
 * Several tests set a shortcut against the plain computation it replaces: the cached world matrix,
 * the child without a turn of its own, and the turn about a single axis. The first is compared
 * within a tolerance; the other two must match exactly, down to the sign of a zero. A world
 * version counter shows whether anything on an object's parent chain has changed.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "tests/support/test_world.h"

using Zarvo::Testing::TestWorld;

// The angles come back from a rotation, so a turn has one reading: -10 is read as 350. The cases
// keep x at 30 or less, well away from 90, where y and z stop being separate and could come back
// as another pair.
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
  // The parent's turn takes the child's offset (1,0,0) to (0,1,0), and its position (2,0,0) is
  // added after that, giving (2,1,0).
  const glm::vec3 p = child.GetTransform().GetPosition();
  EXPECT_NEAR(p.x, 2.0F, 1e-5F);
  EXPECT_NEAR(p.y, 1.0F, 1e-5F);

  child.SetParent(nullptr, true);  // keeps its place in the world
  EXPECT_NEAR(child.GetTransform().GetPosition().y, 1.0F, 1e-5F);
  // The 90 degrees came from the parent until now; without one, the child must hold them itself to
  // stay as it was.
  EXPECT_NEAR(child.GetTransform().GetLocalEulerAngles().z, 90.0F, 1e-3F);
}

// The cached world matrix is recomputed wherever the chain changed, and only there.
TEST(Transform, CachedWorldMatrixFollowsEveryChangeUpTheChain) {
  TestWorld tw;
  auto& root = tw.Create("Root");
  auto& mid = root.CreateChild("Mid");
  auto& leaf = mid.CreateChild("Leaf");
  auto& elsewhere = tw.Create("Elsewhere");
  leaf.GetTransform().SetLocalPosition({1, 0, 0});
  elsewhere.GetTransform().SetLocalPosition({0, 0, 7});
  // The changes build on each other, so their order matters. Reparenting with false keeps the
  // leaf's local values and lets it move in the world; with true it keeps its world place as far
  // as the new parent allows.
  const std::function<void()> changes[] = {
      [] {},
      [&] { elsewhere.GetTransform().SetLocalPosition({0, 0, 8}); },  // not on the leaf's chain
      [&] { root.GetTransform().SetLocalPosition({0, 3, 0}); },
      [&] { mid.GetTransform().SetLocalEulerAngles({0, 0, 90}); },
      [&] { root.GetTransform().SetLocalScale({2, 1, 1}); },
      [&] { mid.GetTransform().RotateLocal({0, 0, 45}); },
      [&] { leaf.GetTransform().SetRotation(glm::angleAxis(0.3F, glm::vec3(0, 0, 1))); },
      [&] { leaf.SetParent(&elsewhere, false); },
      [&] { leaf.SetParent(&mid, true); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    // Taken before the caching read below, so for the unchanged cases the test also shows that
    // reading the matrix does not raise the version.
    const std::uint64_t before = leaf.GetTransform().GetWorldVersion();
    (void)leaf.GetTransform().GetWorldAffine();  // cached before the change
    changes[i]();
    const glm::mat4 expected = leaf.GetTransform().GetLocalToWorldMatrix();
    const Engine::Transform::Affine& cached = leaf.GetTransform().GetWorldAffine();
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) EXPECT_NEAR(cached.m_Linear[c][r], expected[c][r], 1e-5F) << "change " << i;
      // Matrices are indexed by column first, so column 3 of the 4x4 matrix is the translation,
      // while m_Linear matches its upper three rows and columns.
      EXPECT_NEAR(cached.m_Translation[c], expected[3][c], 1e-5F) << "change " << i;
    }
    // The first two entries of the list leave the leaf's chain alone. An entry added or moved
    // there needs this bound changed with it.
    if (i < 2) {
      EXPECT_EQ(leaf.GetTransform().GetWorldVersion(), before) << "nothing on the chain changed";
    } else {
      EXPECT_GT(leaf.GetTransform().GetWorldVersion(), before) << "change " << i;
    }
  }
}

// A child with no turn or scale of its own takes its parent's matrix without a product of its own;
// every entry, signed zeros and not-a-numbers included, must be the one the product gives.
TEST(Transform, AChildThatOnlySitsInItsParentGetsTheProductsMatrixBitForBit) {
  struct Case {
    glm::vec3 m_Degrees;
    glm::vec3 m_Scale;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}},        {{0, 0, 37}, {1, 1, 1}},   {{0, 0, 180}, {1, 1, 1}},
      {{180, 0, 0}, {1, 1, 1}},      {{0, 0, 0}, {-1, -1, -1}}, {{0, 0, 0}, {-1, 1, -1}},
      {{10, 20, 30}, {2, -3, 0.5F}}, {{0, 90, 0}, {-0.0F, 1, 1}}, {{0, 0, 45}, {inf, 1, 1}},
  };
  // Plain comparison would call 0 and -0 equal and a not-a-number unequal to itself; comparing the
  // 32 bits does neither.
  auto bits = [](float _f) { return std::bit_cast<std::uint32_t>(_f); };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    TestWorld tw;
    auto& parent = tw.Create("Parent");
    parent.GetTransform().SetLocalEulerAngles(cases[i].m_Degrees);
    parent.GetTransform().SetLocalScale(cases[i].m_Scale);
    auto& child = parent.CreateChild("Ball");
    child.GetTransform().SetLocalPosition({0.4F, -0.2F, 0.0F});
    const Engine::Transform::Affine& up = parent.GetTransform().GetWorldAffine();
    // Multiplying by the identity can change floating-point entries: infinity times 0 is not a
    // number, and -0 plus +0 is +0. The product is therefore written out here instead of taking
    // the parent's matrix as the answer.
    const glm::mat3 expected = up.m_Linear * glm::mat3(1.0F);
    const Engine::Transform::Affine& got = child.GetTransform().GetWorldAffine();
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r)
        EXPECT_EQ(bits(got.m_Linear[c][r]), bits(expected[c][r])) << "case " << i << " entry " << c << "," << r;
    // The child's translation must be its local position carried through the parent's matrix, with
    // the same rounding as Apply.
    const glm::vec3 at = up.Apply({0.4F, -0.2F, 0.0F});
    for (int a = 0; a < 3; ++a) EXPECT_EQ(bits(got.m_Translation[a]), bits(at[a])) << "case " << i;
  }
}

// Turning about one axis skips the other axes' trigonometry; the quaternion must be the very one
// the three-axis product gives, bit for bit (signed zeros included), so nothing downstream moves.
TEST(Transform, EulerQuaternionIsExactForSingleAxisTurns) {
  // The reference product: read from the right, the turn about z comes first, then x, then y.
  // Another order would give other quaternions for cases such as (10,20,30).
  auto full = [](const glm::vec3& _degrees) {
    const glm::vec3 r = glm::radians(_degrees);
    return glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                          glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
  };
  // A zero of either sign on an idle axis can decide the sign of a zero in the result. The angle
  // 1e-30 is not zero, yet its cosine rounds to 1.
  const glm::vec3 cases[] = {{0, 0, 0},       {0, 0, 6},      {0, 0, -6},      {0, 0, 180},   {0, 0, -180},
                             {-0.0F, 0, 7.5F}, {0, -0.0F, 90}, {0, 0, -0.0F},   {30, 0, 0},    {0, 45, 0},
                             {10, 20, 30},    {0, 0, 1e-30F}, {0, 0, 359.99F}, {-0.0F, -0.0F, -0.0F}};
  for (const glm::vec3& c : cases) {
    const glm::quat expected = full(c);
    const glm::quat got = Engine::Transform::QuatFromEuler(c);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(got[i], expected[i]) << c.x << " " << c.y << " " << c.z << " [" << i << "]";
      // Needed beside the equality above, which takes 0 and -0 as the same.
      EXPECT_EQ(std::signbit(got[i]), std::signbit(expected[i])) << c.x << " " << c.y << " " << c.z << " [" << i << "]";
    }
  }
}

/*
 * Tests the conversion between screen pixels and world positions, and the rig that chooses among
 * virtual cameras. A virtual camera carries a position, a lens size and a priority; when a frame
 * is stepped, the camera system picks the live one and brings the main camera to it by a blend or
 * a cut. The tests therefore change a priority or a target, step a frame and only then read the
 * main camera. A target group takes the same path by replacing the position and the lens size of
 * its virtual camera.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/camera_target_group.h"
#include "engine/camera/ortho_projection.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "tests/support/test_world.h"

using Engine::CameraSystem;
using Engine::OrthoProjection;
using Engine::VirtualCamera;
using Zarvo::Testing::TestWorld;

namespace {

// The tolerance is absolute, 0.001 for each component, in pixels as well as in world units. _what
// tells the calls apart, since a failure is reported at a line of this helper.
void ExpectNear(const glm::vec3& _actual, const glm::vec3& _expected, const char* _what) {
  EXPECT_NEAR(_actual.x, _expected.x, 1e-3F) << _what;
  EXPECT_NEAR(_actual.y, _expected.y, 1e-3F) << _what;
  EXPECT_NEAR(_actual.z, _expected.z, 1e-3F) << _what;
}

TEST(OrthoProjection, MapsScreenPixelsToTheVisibleRectangleAndBack) {
  OrthoProjection p;
  p.m_Position = {1.0F, 2.0F, -10.0F};
  p.m_OrthographicSize = 5.0F;  // 10 high; on 1080 by 1920, 5.625 wide
  p.m_ScreenSize = {1080.0F, 1920.0F};
  EXPECT_FLOAT_EQ(p.ViewSize().x, 5.625F);
  EXPECT_FLOAT_EQ(p.ViewSize().y, 10.0F);

  struct Case {
    glm::vec3 m_Screen;
    glm::vec3 m_World;
  };
  // Pixel (0, 0) is the bottom left corner, half a view (2.8125 by 5) away from the camera's
  // position. The third number is the distance in front of the camera: from z -10, a distance of
  // 10 gives 0, 8 gives -2 and -10 gives -20, behind it.
  for (const Case& c : {Case{{540.0F, 960.0F, 0.0F}, {1.0F, 2.0F, -10.0F}},
                        Case{{0.0F, 0.0F, 10.0F}, {1.0F - 2.8125F, 2.0F - 5.0F, 0.0F}},
                        Case{{1080.0F, 1920.0F, 8.0F}, {1.0F + 2.8125F, 2.0F + 5.0F, -2.0F}},
                        Case{{540.0F, 1920.0F, -10.0F}, {1.0F, 7.0F, -20.0F}}}) {
    ExpectNear(p.ScreenToWorld(c.m_Screen), c.m_World, "screen to world");
    ExpectNear(p.WorldToScreen(c.m_World), c.m_Screen, "world to screen");
  }
}

TEST(OrthoProjection, DegenerateScreenOrLensGivesFiniteNumbers) {
  OrthoProjection p;
  // A width of zero, a negative height and a lens of size zero would each upset a plain division.
  // Only finite results are asked for, not particular values.
  p.m_ScreenSize = {0.0F, -5.0F};
  p.m_OrthographicSize = 0.0F;
  const glm::vec3 w = p.ScreenToWorld({10.0F, 10.0F, 0.0F});
  const glm::vec3 s = p.WorldToScreen({10.0F, 10.0F, 0.0F});
  EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(s.x) && std::isfinite(s.y));
  EXPECT_TRUE(std::isfinite(p.Aspect()));
}

class CameraRig : public ::testing::Test {
 protected:
  CameraRig() {
    auto& cam = m_World.Create("Main Camera");
    cam.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    m_Camera = &cam.AddComponent<Engine::Camera>();
  }
  VirtualCamera& Virtual(const std::string& _name, int _priority, const glm::vec3& _position, float _size = 5.0F) {
    // The object's position is where the main camera goes while this camera is live. Among equal
    // priorities the one enabled last wins, so the order of these calls matters to a test.
    auto& o = m_World.Create(_name);
    o.GetTransform().SetPosition(_position);
    auto& v = o.AddComponent<VirtualCamera>();
    v.SetPriority(_priority);
    v.SetOrthographicSize(_size);
    return v;
  }
  CameraSystem& Rig() { return CameraSystem::Of(m_World.World()); }
  glm::vec3 CameraPosition() const { return m_Camera->GetTransform().GetPosition(); }

  TestWorld m_World;
  Engine::Camera* m_Camera = nullptr;
};

TEST_F(CameraRig, HigherPriorityVirtualCameraBecomesLiveAndTheViewBlendsToIt) {
  auto& board = Virtual("Board", 1, {0.0F, 0.0F, -10.0F}, 5.0F);
  auto& duel = Virtual("Duel", 0, {10.0F, 0.0F, -10.0F}, 8.0F);
  m_World.StepFrame();
  EXPECT_EQ(Rig().GetLiveCamera(), &board);
  EXPECT_FALSE(Rig().IsBlending()) << "the first live camera cuts";

  duel.SetPriority(2);
  m_World.StepFrame();
  EXPECT_EQ(Rig().GetLiveCamera(), &duel);
  EXPECT_TRUE(Rig().IsBlending());
  const float early = CameraPosition().x;
  EXPECT_GT(early, 0.0F);
  EXPECT_LT(early, 1.0F) << "eases in";
  // The blend takes about half a second and is eased at the start. After a frame and 0.25 s the
  // view is near the middle, between 4 and 6 of the 10 units; 0.3 s later it has arrived.
  m_World.StepRealSeconds(0.25);
  EXPECT_GT(CameraPosition().x, 4.0F);
  EXPECT_LT(CameraPosition().x, 6.0F);
  m_World.StepRealSeconds(0.3);
  EXPECT_FALSE(Rig().IsBlending());
  ExpectNear(CameraPosition(), {10.0F, 0.0F, -10.0F}, "arrived");
  EXPECT_FLOAT_EQ(m_Camera->GetOrthographicSize(), 8.0F);

  duel.GetObject().SetActive(false);
  m_World.StepFrame();
  EXPECT_EQ(Rig().GetLiveCamera(), &board) << "the next in priority takes over";
}

TEST_F(CameraRig, AmongEqualPrioritiesTheMostRecentlyEnabledIsLive) {
  auto& a = Virtual("A", 1, glm::vec3(0.0F));
  auto& b = Virtual("B", 1, glm::vec3(0.0F));
  m_World.StepFrame();
  EXPECT_EQ(Rig().GetLiveCamera(), &b);
  // Switching A off and on makes it the most recently enabled, although B was created later.
  a.SetEnabled(false);
  a.SetEnabled(true);
  m_World.StepFrame();
  EXPECT_EQ(Rig().GetLiveCamera(), &a);
}

TEST_F(CameraRig, SelectingOneCameraAmongManyLeavesExactlyThatOneLive) {
  std::vector<VirtualCamera*> cams;
  for (int i = 0; i < 4; ++i) cams.push_back(&Virtual("V" + std::to_string(i), 0, glm::vec3(static_cast<float>(i))));
  // The choice goes from 2 down to 0 and up to 3, so neither the order of creation nor the camera
  // that was live before can decide the result.
  for (VirtualCamera* chosen : {cams[2], cams[0], cams[3]}) {
    for (VirtualCamera* v : cams) v->SetPriority(v == chosen ? 1 : 0);
    m_World.StepFrame();
    EXPECT_EQ(Rig().GetLiveCamera(), chosen);
  }
  // Without a blend a single frame is enough to arrive.
  Rig().SetBlendSeconds(0.0F);
  cams[1]->SetPriority(5);
  m_World.StepFrame();
  ExpectNear(CameraPosition(), glm::vec3(1.0F), "a zero blend cuts");
}

TEST_F(CameraRig, TargetGroupIsFramedToTheChosenShareOfTheScreen) {
  auto& groupObject = m_World.Create("Group");
  auto& group = groupObject.AddComponent<Engine::CameraTargetGroup>();
  auto& left = m_World.Create("Left");
  left.GetTransform().SetPosition({-2.0F, 0.0F, 0.0F});
  auto& right = m_World.Create("Right");
  right.GetTransform().SetPosition({2.0F, 1.0F, 0.0F});
  auto& far = m_World.Create("Far");
  far.GetTransform().SetPosition({50.0F, 50.0F, 0.0F});
  group.AddMember(left, 1.0F, 0.0F);
  group.AddMember(right, 1.0F, 0.0F);
  group.AddMember(right, 1.0F, 3.0F);  // already a member: unchanged
  group.AddMember(far, 0.0F, 0.0F);    // no weight, no framing
  auto& v = Virtual("Framing", 1, {0.0F, 0.0F, -10.0F});
  v.SetTargetGroup(&group);

  // 4 wide and 1 high on a 0.5625 aspect: the width decides, 4 / 0.5625 = 7.11 high.
  const float needed = 0.5F * 4.0F / 0.5625F;
  m_World.StepFrame();
  // The middle between (-2, 0) and (2, 1) is (0, 0.5), while z stays that of the virtual camera.
  // The member without weight at (50, 50) does not pull the view.
  ExpectNear(CameraPosition(), {0.0F, 0.5F, -10.0F}, "centred on the group");
  // The share is 0.8 unless it is set: 3.556 / 0.8 = 4.444. With the 0.5 set below it becomes
  // 7.111.
  EXPECT_NEAR(m_Camera->GetOrthographicSize(), needed / 0.8F, 1e-3F);

  v.SetGroupFramingSize(0.5F);
  m_World.StepFrame();
  EXPECT_NEAR(m_Camera->GetOrthographicSize(), needed / 0.5F, 1e-3F) << "a smaller share shows more around it";

  group.RemoveMember(left);
  right.Destroy();
  m_World.StepFrame();
  m_World.StepFrame();
  // The far object is still a member, but with a weight of zero it gives the group no bounds, and
  // the framing lets go.
  EXPECT_FALSE(group.GetBounds()) << "no live member of weight left";
  EXPECT_FLOAT_EQ(m_Camera->GetOrthographicSize(), 5.0F) << "the virtual camera's own lens again";
  // The lens size is divided by this share, so the setter must not let a zero through.
  v.SetGroupFramingSize(0.0F);
  EXPECT_GT(v.GetGroupFramingSize(), 0.0F);
}

TEST_F(CameraRig, CamerasOfEachKindAreFoundAndConvertWithTheScreenSize) {
  auto& ui = m_World.Create("UI Camera").AddComponent<Engine::Camera>(Engine::Camera::Kind::Interface);
  // The kind decides which camera is returned, not the order in which they were created.
  EXPECT_EQ(Rig().GetWorldCamera(), m_Camera);
  EXPECT_EQ(Rig().GetInterfaceCamera(), &ui);
  Rig().SetScreenSize({1000.0F, 500.0F});
  // Set on the camera itself, which holds here because there is no virtual camera to bring its own
  // lens size.
  m_Camera->SetOrthographicSize(1.0F);  // 2 high, 4 wide
  ExpectNear(m_Camera->ScreenToWorldPoint({1000.0F, 500.0F, 10.0F}), {2.0F, 1.0F, 0.0F}, "top right corner");
  // An inactive camera is not handed out, so callers must be ready for null.
  m_Camera->GetObject().SetActive(false);
  EXPECT_EQ(Rig().GetWorldCamera(), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawables.h"
#include "engine/render/renderer.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::TestWorld;

bool Listed(Engine::World& _world, const Engine::Drawable& _drawable) {
  const auto& items = Engine::DrawList::Of(_world).Items();
  return std::find(items.begin(), items.end(), &_drawable) != items.end();
}

TEST(DrawList, FollowsEnableDisableAndDestruction) {
  TestWorld tw;
  auto& parent = tw.Create("Parent");
  auto& wheel = parent.CreateChild("Gear").AddComponent<Engine::GearWheel>();
  auto& disc = tw.Create("Ball").AddComponent<Engine::Disc>();
  tw.StepFrame();
  EXPECT_TRUE(Listed(tw.World(), wheel));
  EXPECT_TRUE(Listed(tw.World(), disc));

  parent.SetActive(false);  // an inactive ancestor hides the gear
  EXPECT_FALSE(Listed(tw.World(), wheel));
  EXPECT_TRUE(Listed(tw.World(), disc));
  parent.SetActive(true);
  disc.SetEnabled(false);
  EXPECT_TRUE(Listed(tw.World(), wheel));
  EXPECT_FALSE(Listed(tw.World(), disc));

  parent.Destroy();
  tw.StepFrame();
  EXPECT_EQ(Engine::DrawList::Of(tw.World()).Size(), 0U);
}

TEST(Trail, RecordsMovementAndForgetsOldPoints) {
  TestWorld tw;
  auto& object = tw.Create("Coin");
  auto& trail = object.AddComponent<Engine::Trail>();
  trail.m_Time = 0.1F;
  trail.m_MinVertexDistance = 0.05F;
  tw.StepFrame();
  object.GetTransform().SetPosition({0.01F, 0, 0});  // below the minimum distance
  tw.StepFrame();
  EXPECT_EQ(trail.GetPoints().size(), 1U);
  for (int i = 1; i <= 3; ++i) {
    object.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
    tw.StepFrame();
  }
  EXPECT_EQ(trail.GetPoints().size(), 4U);
  trail.m_Emitting = false;
  tw.StepSeconds(0.2);
  EXPECT_TRUE(trail.GetPoints().empty());
}

// The rig places the world camera before the frame is drawn, so the picture shows where the camera
// is in that frame, not where it was in the last.
TEST(Renderer, DrawsTheFrameFromWhereTheRigPutTheCameraThatFrame) {
  TestWorld tw;
  Engine::Renderer::Of(tw.World());  // the renderer first: the rig must still come before it
  tw.Create("Main Camera").AddComponent<Engine::Camera>(Engine::Camera::Kind::World);
  Engine::CameraSystem::Of(tw.World()).SetBlendSeconds(0.0F);
  auto& view = tw.Create("View");
  view.AddComponent<Engine::VirtualCamera>().SetOrthographicSize(4.0F);
  tw.StepFrame();
  for (const glm::vec3& at : {glm::vec3(1.0F, 2.0F, -10.0F), glm::vec3(-3.0F, 0.5F, -10.0F)}) {
    view.GetTransform().SetPosition(at);
    tw.StepFrame();
    EXPECT_EQ(Engine::Renderer::Of(tw.World()).GetView().m_CameraPosition, at);
  }
}

}  // namespace

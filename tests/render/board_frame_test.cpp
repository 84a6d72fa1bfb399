#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "game/gearboard/board_geometry.h"
#include "game/kit/palette.h"
#include "tests/gearboard/board_fixture.h"
#include "tests/render/offscreen_window.h"
#include "tests/render/pixel_probe.h"

namespace {

using Zarvo::Game::BaseGridSlot;
using Zarvo::Game::BoardGeometry;
using Zarvo::Testing::PixelProbe;
using Zarvo::Testing::Rgb;
namespace Palette = Zarvo::UI::Palette;

// A row of three slots built by the game's own board builder, drawn into an offscreen window
// through a world camera the map's view places at once.
struct BoardFrameTest : Zarvo::Testing::BoardFixture {
  Zarvo::Testing::OffscreenWindow window{tw.World()};
  PixelProbe probe{tw.World(), window};
  glm::ivec4 background{0};

  void SetUp() override {
    BoardFixture::SetUp();
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    auto& cameraObject = tw.Create("Main Camera");
    auto& view = cameraObject.AddComponent<Engine::Camera>(Engine::Camera::Kind::World);
    view.SetBackgroundColor(Palette::kBackground);
    background = Rgb(Palette::kBackground);
    Engine::CameraSystem::Of(tw.World()).SetBlendSeconds(0.0F);
    auto layout = Rectangle(3, 1, 0);
    layout.m_CameraCenter = {BoardGeometry::kSlotSpace, 0.0F};
    layout.m_CameraSize = 4.0F;  // half the height: the row and its margins fit the width
    BuildMap(layout);
    Activate();
  }
  glm::vec3 Centre(float _x) { return Slot(_x, 1)->GetTransform().GetPosition(); }
  void Draw() {
    tw.StepFrames(3);
    ASSERT_TRUE(window.Read());
  }
};

TEST_F(BoardFrameTest, EachSlotStateDrawsItsTileAndAHiddenSlotNothing) {
  Slot(1, 1)->SetState(BaseGridSlot::State::Hide);
  Slot(2, 1)->SetState(BaseGridSlot::State::Unlocked);
  Slot(3, 1)->SetState(BaseGridSlot::State::Locked);
  Draw();
  const float inside = 0.5F * BoardGeometry::kSlotSize - 0.05F;
  const float gap = 0.25F * (BoardGeometry::kSlotSize + BoardGeometry::kSlotSpace);  // midway between two tiles

  EXPECT_EQ(PixelProbe::CountNear(probe.Cross(Centre(1), inside), background), 4);
  EXPECT_TRUE(Zarvo::Testing::Near(probe.AtWorld(Centre(1)), background));

  // The unlocked tile is there to its edges and no farther: the gaps round it show the board.
  const glm::ivec4 unlocked = Rgb(Palette::kSlotUnlocked);
  EXPECT_EQ(PixelProbe::CountNear(probe.Cross(Centre(2), inside), unlocked), 4);
  EXPECT_EQ(PixelProbe::CountNear(probe.Cross(Centre(2), gap), background), 4);

  EXPECT_EQ(PixelProbe::CountNear(probe.Cross(Centre(3), inside), Rgb(Palette::kSlotLocked)), 4);

  // Hidden is only a state: shown again, the slot's tile is back.
  Slot(1, 1)->SetState(BaseGridSlot::State::LockedAndForSale);
  Draw();
  EXPECT_EQ(PixelProbe::CountNear(probe.Cross(Centre(1), inside), Rgb(Palette::kSlotForSale)), 4);
}

}  // namespace

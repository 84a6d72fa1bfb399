#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::Near;

// The sky behind the world and the fog band over it, read back from real pixels of an empty world
// (no camera: the view is centred on the origin, 96 pixels a unit on a 540 x 960 canvas).
struct SkyAndFogBandTest : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Testing::OffscreenWindow window{tw.World()};
  Engine::RenderSettings& look = Engine::RenderSettings::Of(tw.World());

  void SetUp() override { ASSERT_TRUE(window.IsOpen()) << window.Error(); }
  void Frame() {
    Engine::Renderer::Of(tw.World()).RenderFrame();
    ASSERT_TRUE(window.Read());
  }
};

TEST_F(SkyAndFogBandTest, TheSkyShadesFromTopToBottomColourAfterIntensityAndSaturation) {
  struct Case {
    float m_Intensity;
    float m_Saturation;
    glm::ivec4 m_Top;
    glm::ivec4 m_Bottom;
  };
  const Case cases[] = {
      {1.0F, 1.0F, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {0.5F, 1.0F, {128, 0, 0, 255}, {0, 0, 128, 255}},
      {1.0F, 0.0F, {54, 54, 54, 255}, {18, 18, 18, 255}},  // grey of the same lightness
  };
  look.m_Sky.m_Enabled = true;
  look.m_Sky.m_TopColor = {1.0F, 0.0F, 0.0F, 1.0F};
  look.m_Sky.m_BottomColor = {0.0F, 0.0F, 1.0F, 1.0F};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_Intensity << " " << c.m_Saturation);
    look.m_Sky.m_Intensity = c.m_Intensity;
    look.m_Sky.m_Saturation = c.m_Saturation;
    Frame();
    EXPECT_TRUE(Near(window.At(270, 1), c.m_Top, 10));
    EXPECT_TRUE(Near(window.At(270, 958), c.m_Bottom, 10));
  }
  look.m_Sky.m_Enabled = false;
  Frame();
  EXPECT_TRUE(Near(window.At(270, 1), {0, 0, 0, 255})) << "off: the camera's background";
}

TEST_F(SkyAndFogBandTest, TheFogBandIsClearAboveItsHeightAndThickensBelow) {
  look.m_FogBand.m_Enabled = true;
  look.m_FogBand.m_Color = {1.0F, 1.0F, 1.0F, 1.0F};
  look.m_FogBand.m_Density = 1.0F;
  look.m_FogBand.m_Height = 0.0F;  // the middle row of the canvas
  Frame();
  EXPECT_TRUE(Near(window.At(270, 300), {0, 0, 0, 255})) << "above the band";
  const int middle = window.At(270, 700).r;
  const int low = window.At(270, 958).r;
  EXPECT_GT(middle, 20);
  EXPECT_GT(low, middle) << "deeper is thicker";
  EXPECT_GT(low, 240) << "five units down at density 1 is nearly opaque";

  look.m_FogBand.m_Height = -20.0F;  // below the screen
  Frame();
  EXPECT_TRUE(Near(window.At(270, 958), {0, 0, 0, 255}));
  look.m_FogBand.m_Height = 0.0F;
  look.m_FogBand.m_Enabled = false;
  Frame();
  EXPECT_TRUE(Near(window.At(270, 958), {0, 0, 0, 255})) << "off";
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "game/data/remote_variables.h"
#include "tests/render/offscreen_window.h"
#include "tests/render/pixel_probe.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace Zarvo::Testing {
namespace {

// The shape board drawn into an offscreen window through its own camera.
struct ShapeGlowFrame : ShapeBoardFixture {
  OffscreenWindow window{tw.World()};
  PixelProbe probe{tw.World(), window};

  // The body of the shape on a slot, beside its level number and away from its ball.
  glm::ivec4 Body(const std::string& _slot) {
    return probe.AtWorld(ShapeOn(_slot)->GetTransform().GetPosition() + glm::vec3(0.22F, -0.12F, 0.0F));
  }
};

int Distance(const glm::ivec4& _a, const glm::ivec4& _b) {
  return std::abs(_a.r - _b.r) + std::abs(_a.g - _b.g) + std::abs(_a.b - _b.b);
}

// Two light colours, warm and cool, glowing at the authored intensity: each keeps its hue.
TEST_F(ShapeGlowFrame, TwoLightShapesStayApartAndKeepTheirHueAfterTheGlow) {
  ASSERT_TRUE(window.IsOpen()) << window.Error();
  ASSERT_FLOAT_EQ(Data::RemoteVariables::Instance()->m_Parameters.m_ColorIntensity, 4.0F);
  Build();
  Game::Shape_Main* warm = Put("Slot_M1", 3);
  Game::Shape_Main* cool = Put("Slot_M3", 8);
  tw.StepFrames(3);
  ASSERT_TRUE(window.Read());
  const glm::ivec4 warmPixel = Body("Slot_M1");
  const glm::ivec4 coolPixel = Body("Slot_M3");
  EXPECT_GT(Distance(warmPixel, coolPixel), 150) << warmPixel.r << "," << warmPixel.g << "," << warmPixel.b << " vs "
                                                 << coolPixel.r << "," << coolPixel.g << "," << coolPixel.b;
  // Warm: red over blue, as the shape's colour; cool: blue over red. Neither has gone white.
  EXPECT_GT(warmPixel.r - warmPixel.b, 100);
  EXPECT_GT(coolPixel.b - coolPixel.r, 100);
  for (const glm::ivec4& pixel : {warmPixel, coolPixel}) EXPECT_LT(pixel.r + pixel.g + pixel.b, 3 * 250);
  // The glow brightens: each pixel is at least its shape's plain colour.
  EXPECT_GE(warmPixel.g, static_cast<int>(warm->m_Color.g * 255.0F) - 2);
  EXPECT_GE(coolPixel.b, static_cast<int>(cool->m_Color.b * 255.0F) - 2);
}

}  // namespace
}  // namespace Zarvo::Testing

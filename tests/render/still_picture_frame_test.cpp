#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sdl_render_device.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::OffscreenWindow;
using Zarvo::Testing::TestWorld;

// What changes from one frame to the next in the scripted frames below.
struct Moment {
  float m_DiscX = 100.0F;     // a shape in the same opaque batch as the tiles
  int m_ChangedTile = -1;     // a tile drawn in another colour
  float m_Clear = 0.1F;       // the clear colour's grey
  bool m_Short = false;       // the upper half of the tiles gone
  std::string m_Label = "42";
};

// A board of opaque tiles, a moving disc among them, a label, a translucent panel over all of it
// and more tiles on top: still and moving parts within one batch and across batches.
void PaintMoment(Engine::Painter& _painter, Engine::RenderDevice& _device, const Moment& _moment) {
  _painter.Begin(&_device);
  auto tile = [&](int _i) {
    const glm::vec2 at(40.0F + static_cast<float>(_i % 8) * 62.0F, 60.0F + static_cast<float>(_i / 8) * 62.0F);
    const glm::vec4 colour = _i == _moment.m_ChangedTile ? glm::vec4(0.9F, 0.3F, 0.2F, 1.0F)
                                                         : glm::vec4(0.2F, 0.3F + 0.01F * static_cast<float>(_i % 7), 0.5F, 1.0F);
    _painter.Gear({{1.0F, 0.0F}, {0.0F, 1.0F}, at}, {9, 26.0F, 21.0F, 6.0F, 0.3F}, colour);
  };
  for (int i = 0; i < 48; ++i) tile(i);
  _painter.Disc({{1.0F, 0.0F}, {0.0F, 1.0F}, {_moment.m_DiscX, 200.0F}}, 40.0F, {0.9F, 0.8F, 0.1F, 1.0F});
  for (int i = 48; i < 64; ++i) tile(i);
  _painter.Text({{1.0F, 0.0F}, {0.0F, 1.0F}, {270.0F, 300.0F}}, _moment.m_Label, 40.0F, true,
                Engine::TextAlignment::Center, {1.0F, 1.0F, 1.0F, 1.0F});
  _painter.RoundedRect({{1.0F, 0.0F}, {0.0F, 1.0F}, {270.0F, 500.0F}}, {400.0F, 300.0F}, 30.0F, 0.0F,
                       {0.0F, 0.0F, 0.0F, 0.5F});
  if (!_moment.m_Short)
    for (int i = 64; i < 96; ++i) tile(i);
}

// The device keeps the picture of a frame's unchanged opening part and draws only the rest; the
// frames must come out exactly as if each were drawn whole, whatever changes between them.
TEST(StillPictureFrameTest, EveryFrameIsThePictureOfItDrawnWhole) {
  TestWorld kept;
  TestWorld whole;
  OffscreenWindow keptWindow(kept.World());
  OffscreenWindow wholeWindow(whole.World());
  ASSERT_TRUE(keptWindow.IsOpen()) << keptWindow.Error();
  ASSERT_TRUE(wholeWindow.IsOpen()) << wholeWindow.Error();
  Engine::SdlRenderDevice& keeping = keptWindow.Get().GetDevice();
  Engine::SdlRenderDevice& drawing = wholeWindow.Get().GetDevice();
  drawing.SetKeepsStillPicture(false);

  Engine::Painter keptPainter;
  Engine::Painter wholePainter;
  std::vector<std::size_t> stillShapes;
  for (int frame = 0; frame < 100; ++frame) {
    Moment moment;
    if (frame < 60) moment.m_DiscX = 100.0F + 3.0F * static_cast<float>(frame);  // then it stops
    if (frame >= 20) moment.m_ChangedTile = 5;
    if (frame >= 30 && frame < 35) moment.m_Clear = 0.3F;
    if (frame >= 40 && frame < 45) moment.m_Short = true;
    if (frame == 50) moment.m_Label = "43";
    SCOPED_TRACE("frame " + std::to_string(frame));
    const glm::vec4 clear(moment.m_Clear, moment.m_Clear, moment.m_Clear, 1.0F);
    for (auto* side : {&keeping, &drawing}) {
      Engine::Painter& painter = side == &keeping ? keptPainter : wholePainter;
      PaintMoment(painter, *side, moment);
      side->BeginFrame(clear);
      side->Draw(painter);
      side->EndFrame();
    }
    stillShapes.push_back(keeping.StillShapesLastFrame());
    EXPECT_EQ(drawing.StillShapesLastFrame(), 0U);
    ASSERT_TRUE(keptWindow.Read());
    ASSERT_TRUE(wholeWindow.Read());
    EXPECT_EQ(Zarvo::Testing::DifferentPixels(keptWindow.Pixels(), wholeWindow.Pixels()), 0);
  }
  // The kept part: the tiles before the moving disc while it moves, and once it stands still (and
  // the device has looked again) everything up to the label.
  EXPECT_EQ(stillShapes[0], 0U) << "nothing to compare the first frame with";
  EXPECT_GT(stillShapes[10], 0U);
  EXPECT_GT(stillShapes[25], 0U) << "kept again after a tile changed";
  EXPECT_GT(stillShapes[99], stillShapes[25]) << "grown once the disc stopped";
}

}  // namespace

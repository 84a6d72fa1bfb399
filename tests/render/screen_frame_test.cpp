/*
 * Shows and hides a probe screen and reads the pixel in the middle of the window after each
 * change. The camera's background and the panel have different colours, so that one pixel tells
 * whether the screen was drawn.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "game/kit/palette.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/test_world.h"
#include "tests/ui/probe_screen.h"

namespace {

using Zarvo::Testing::Near;
using Zarvo::Testing::Rgb;
namespace Palette = Zarvo::UI::Palette;

TEST(ScreenFrame, AHiddenScreenDrawsNothingAndAShownOneItsContent) {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Testing::OffscreenWindow window(tw.World());
  ASSERT_TRUE(window.IsOpen()) << window.Error();
  tw.Create("Main Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Palette::kBackground);
  Zarvo::Testing::ProbeScreenParts parts;
  parts.Build(tw.Create("ProbeScreen"));
  parts.m_Panel->SetColor(Palette::kAccent);
  // The panel sits in the middle of the screen.
  auto pixel = [&] {
    // Steps a frame before reading, so that each call sees the Show or Hide made just before it.
    tw.StepFrame();
    EXPECT_TRUE(window.Read());
    return window.At(0.5F * glm::vec2(window.Size()));
  };
  EXPECT_TRUE(Near(pixel(), Rgb(Palette::kBackground))) << "hidden from the start";
  parts.m_Screen->Show();
  EXPECT_TRUE(Near(pixel(), Rgb(Palette::kAccent)));
  parts.m_Screen->Hide();
  EXPECT_TRUE(Near(pixel(), Rgb(Palette::kBackground)));
}

}  // namespace

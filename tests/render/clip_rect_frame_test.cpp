/*
 * Draws three coloured squares under a RectMask into an offscreen window and checks single pixels
 * of the result. The first pass, with the mask enabled, finds colour inside the clip and
 * background outside it; the second turns the mask off and looks again at the two points that
 * showed background. StepFrame renders and Read copies the picture for At, so both must run, in
 * that order, after a change to the scene.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/palette.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::Near;
using Zarvo::Testing::Rgb;
namespace Palette = Zarvo::UI::Palette;

// A clip rectangle 400 wide in the middle of the screen (200 pixels of the 540 wide window, from x
// 170 to 370) with one piece inside it, one beside it, wholly outside, and one across its right edge
// (pixels 345 to 445), of which only the part inside is drawn.
TEST(ClipRectFrame, PiecesOutsideTheClipRectangleAreNotDrawnAndPiecesAcrossItAreCut) {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Testing::OffscreenWindow window(tw.World());
  ASSERT_TRUE(window.IsOpen()) << window.Error();
  tw.Create("Main Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Palette::kBackground);
  Engine::SceneObject& canvas = tw.Create("Canvas");
  canvas.AddComponent<Engine::UI::Canvas>();
  canvas.AddComponent<Engine::UI::CanvasScaler>();
  Engine::SceneObject& view = canvas.CreateChild("View");
  view.AddComponent<Engine::UI::RectTransform>().Place({0.5F, 0.5F}, {0.0F, 0.0F}, {400.0F, 400.0F});
  auto& mask = view.AddComponent<Engine::UI::RectMask>();
  const auto piece = [&](const char* _name, float _x, const glm::vec4& _color) {
    Engine::SceneObject& object = view.CreateChild(_name);
    object.AddComponent<Engine::UI::RectTransform>().Place({0.5F, 0.5F}, {_x, 0.0F}, {200.0F, 200.0F});
    object.AddComponent<Engine::UI::Image>().SetColor(_color);
  };
  piece("Inside", 0.0F, Palette::kAccent);
  // Offsets are in canvas units, two to a pixel here: 420 puts this centre at 270 + 210 = 480 and
  // its edges at 430 and 530.
  piece("Beside", 420.0F, Palette::kGood);
  piece("Across", 250.0F, Palette::kBad);
  const glm::ivec2 inside{270, 480};
  const glm::ivec2 beside{270 + 210, 480};
  // This point and the next lie in the third piece, 10 pixels either side of the clip's edge at
  // 370.
  const glm::ivec2 acrossIn{360, 480};
  const glm::ivec2 acrossOut{380, 480};

  tw.StepFrame();
  ASSERT_TRUE(window.Read());
  EXPECT_TRUE(Near(window.At(inside.x, inside.y), Rgb(Palette::kAccent)));
  EXPECT_TRUE(Near(window.At(beside.x, beside.y), Rgb(Palette::kBackground))) << "clipped away";
  EXPECT_TRUE(Near(window.At(acrossIn.x, acrossIn.y), Rgb(Palette::kBad))) << "the part inside";
  EXPECT_TRUE(Near(window.At(acrossOut.x, acrossOut.y), Rgb(Palette::kBackground))) << "the part outside is cut";

  // With nothing else changed, colour at these points shows that the mask had hidden the pieces.
  mask.SetEnabled(false);
  tw.StepFrame();
  ASSERT_TRUE(window.Read());
  EXPECT_TRUE(Near(window.At(beside.x, beside.y), Rgb(Palette::kGood))) << "drawn without the clip";
  EXPECT_TRUE(Near(window.At(acrossOut.x, acrossOut.y), Rgb(Palette::kBad))) << "whole without the clip";
}

}  // namespace

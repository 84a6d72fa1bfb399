/*
 * Boots the game into the curve board at several window sizes and checks by geometry, not by
 * colour, that its cells fit on the screen. SetUp steps the world until the game is playing and a
 * LissajousController exists, so the test can dereference Find() at once. The test then opens
 * curves in stages, and at each stage Box turns the cells' tiles into canvas pixels to compare
 * with the window's sides, the rate pill and the strip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/rounded_rect.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/scenes/curve_board_builder.h"
#include "game/scenes/game_launcher.h"
#include "game/shapeboard/lissajous_controller.h"
#include "game/shapeboard/lissajous_curve.h"
#include "game/ui/income_per_second_for_gear.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Game::LissajousController;
using Zarvo::Managers::GameManager;

// The curve board in an offscreen window of a given size, from a fresh game.
struct CurveBoardFrame : ::testing::TestWithParam<glm::ivec2> {
  // The window is built from tw.World(), so tw has to stay declared first: members are constructed
  // in this order and destroyed in reverse.
  Zarvo::Testing::TestWorld tw{Zarvo::Testing::TestWorld::Options::WithoutScene()};
  Zarvo::Testing::OffscreenWindow window{tw.World(), GetParam()};

  void SetUp() override {
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    Zarvo::Game::LaunchOptions options;
    options.m_Scene = Zarvo::Game::CurveBoardBuilder::kSceneName;
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), options, error)) << error;
    Zarvo::Testing::JoinEagerPlayer();
    ASSERT_TRUE(tw.StepUntil([] {
      const GameManager* game = GameManager::Instance();
      return game != nullptr && game->m_State == GameManager::State::Playing && LissajousController::Find() != nullptr;
    }));
  }

  // Canvas pixels of a rectangle of the world or of the interface, as (min, max).
  std::pair<glm::vec2, glm::vec2> Box(const Engine::RoundedRect& _rect) {
    const auto& view = Engine::Renderer::Of(tw.World()).GetView();
    const glm::vec3 at = _rect.GetTransform().GetPosition();
    // Two opposite corners, half the size either way from the centre. Canvas y grows downwards, so
    // the world's lower corner can come out with the larger y; min and max put the corners back in
    // order.
    const glm::vec2 a = view.WorldToCanvas(at - glm::vec3(0.5F * _rect.m_Size, 0.0F));
    const glm::vec2 b = view.WorldToCanvas(at + glm::vec3(0.5F * _rect.m_Size, 0.0F));
    return {glm::min(a, b), glm::max(a, b)};
  }
  static std::pair<glm::vec2, glm::vec2> Box(const Engine::UI::RectTransform& _rect) {
    const glm::vec2 a = _rect.GetCanvasMatrix().Apply(_rect.GetMin());
    const glm::vec2 b = _rect.GetCanvasMatrix().Apply(_rect.GetMin() + _rect.GetSize());
    return {glm::min(a, b), glm::max(a, b)};
  }
  const Engine::UI::RectTransform& Named(const std::string& _name) {
    for (const auto* rect : tw.World().FindAllOfType<Engine::UI::RectTransform>())
      if (rect->GetObject().GetName() == _name) return *rect;
    // ADD_FAILURE marks the test failed but lets it run on, and a reference must still be
    // returned, so the first RectTransform stands in.
    ADD_FAILURE() << "no " << _name;
    return *tw.World().FindFirstOfType<Engine::UI::RectTransform>();
  }
};

// However many curves are open and whatever the screen's shape, every cell of the board is drawn
// whole: inside the window, below the top bar's rate pill and above the card's strip.
TEST_P(CurveBoardFrame, EveryCellLiesWholeBetweenTheTopBarAndTheCard) {
  LissajousController& board = *LissajousController::Find();
  const auto* rate = tw.World().FindFirstOfType<Zarvo::Game::IncomePerSecondForGear>();
  ASSERT_NE(rate, nullptr);
  const int total = static_cast<int>(board.m_InsideCurves.size());
  ASSERT_GE(total, 4);
  // The counts must ascend, since the loop below can only open curves, not close them; a total of
  // at least 4 keeps the last stage above 3.
  for (const int open : {0, 1, 3, total}) {
    SCOPED_TRACE(open);
    while (board.UnlockedCount() < open) board.UnlockNextCurve();
    tw.StepRealSeconds(1.0);
    // No pixel is looked at, but window.Size() is filled in by Read() and is zero before the first
    // one.
    ASSERT_TRUE(window.Read());
    const float top = Box(*rate->GetObject().GetComponent<Engine::UI::RectTransform>()).second.y;
    const float bottom = Box(Named("Strip")).first.y;
    const glm::vec2 size(window.Size());
    int cells = 0;
    for (const auto* list : {&board.m_MainHorizontalCurves, &board.m_MainVerticalCurves, &board.m_InsideCurves})
      for (const auto& ref : *list) {
        const auto* tile = ref->GetObject().GetChild(0).GetComponent<Engine::RoundedRect>();
        ASSERT_NE(tile, nullptr);
        const auto [low, high] = Box(*tile);
        EXPECT_TRUE(low.x >= 0.0F && high.x <= size.x && low.y >= top && high.y <= bottom)
            << ref->m_Id << " [" << low.x << "," << low.y << " - " << high.x << "," << high.y << "] out of [0," << top
            << " - " << size.x << "," << bottom << "]";
        ++cells;
      }
    // total was taken before any unlocking, so the sum also shows that opening curves leaves the
    // number of cells unchanged.
    EXPECT_EQ(cells, total + static_cast<int>(board.m_MainHorizontalCurves.size() + board.m_MainVerticalCurves.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CurveBoardFrame,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(540, 1170)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& _info) {
                           return std::to_string(_info.param.x) + "x" + std::to_string(_info.param.y);
                         });

}  // namespace

/*
 * Opens and closes a view board standing beside the player's board and checks what it shows, what
 * it pays and what it leaves untouched. BuildWithView comes first, since it creates the board and
 * hands it to the level manager. Open then raises the view event with an income offset, the
 * stepped frames let the view fill, and Close puts the manager back in its Clicker state. Expected
 * shapes mostly come from the player's board itself, asked for the same revenue; one test builds
 * its own four-shape layout to pin exact numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/line.h"
#include "game/core/event_manager.h"
#include "game/core/event_payload.h"
#include "game/core/game_events.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/board_context.h"
#include "game/services/board_income.h"
#include "game/shapeboard/grid_controller_view_state.h"
#include "game/ui/income_per_second.h"
#include "game/ui/rank_bar.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace {

using Zarvo::Game::GridController_ViewState;
using Zarvo::Managers::LevelManager;

// The content's board with its view board beside it, as the shape board level builds them.
struct RivalView : Zarvo::Testing::ShapeBoardFixture {
  GridController_ViewState* view = nullptr;

  void BuildWithView() {
    // Build sets the manager used below and leaves a new save with one shape, so the player's
    // total level starts at 1.
    Build();
    const auto layout = Zarvo::Game::ShapeBoardBuilder::FindLayout(tw.World(), Zarvo::Game::ShapeBoardBuilder::kSceneName);
    // The view goes under the manager's parent, the same level root that holds the player's board.
    view = &Zarvo::Game::ShapeBoardBuilder::BuildViewBoard(*manager->GetObject().GetParent(), layout->m_Data);
    manager->m_GridController_ViewState = view;
    tw.StepFrame();
  }
  // A rival's row pressed on the rank panel.
  static void Open(float _incomeOffset) {
    Zarvo::UI::RankBar::Rank rank;
    rank.m_Rank = 3;
    Zarvo::Managers::EventManager::TriggerEvent(
        Zarvo::Events::ViewModeActive,
        Zarvo::Managers::MakePayload({{std::string(Zarvo::Events::Keys::Rank), Zarvo::Managers::BoxRecord(rank)},
                                      {std::string(Zarvo::Events::Keys::Money), std::int64_t{1000}},
                                      {std::string(Zarvo::Events::Keys::IncomeOffset), _incomeOffset}}));
  }
  void Close() {
    // Closing goes through the state change alone, with no event raised.
    manager->SetState(LevelManager::State::Clicker);
    tw.StepFrames(2);
  }
  std::vector<std::string> ViewShapeIds() {
    std::vector<std::string> ids;
    for (const auto& ref : view->m_MainShapes)
      if (ref) ids.push_back(ref->m_Id);
    // Sorted, as is the expected list, so the tests compare which shapes are shown and not the
    // order they were placed in.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  std::vector<std::string> Sorted(std::vector<std::string> _ids) {
    std::sort(_ids.begin(), _ids.end());
    return _ids;
  }
};

TEST_F(RivalView, TheHandlerFillsTheViewForTheTotalLevelPlusTheWholeOffset) {
  BuildWithView();
  Put("Slot_H1", 5);  // with the new save's level-1 shape: a total level of 6
  tw.StepFrame();
  ASSERT_EQ(board->GetTotalLevel(), 6);
  // Only the whole part of the offset counts: 2.7 gives 2, and 6 + 2 = 8 is the revenue expected
  // below. Rounding up would give 9.
  Open(2.7F);
  tw.StepFrames(2);
  EXPECT_EQ(manager->m_CurrentState, LevelManager::State::View);
  EXPECT_TRUE(view->GetObject().IsActiveSelf());
  EXPECT_EQ(ViewShapeIds(), Sorted(Ids(board->GetShapesForRevenue(8.0F))));
  // The base incomes must add up to the full 8, so the chosen shapes neither fall short of the
  // revenue nor exceed it.
  float incomes = 0.0F;
  for (const auto& ref : view->m_MainShapes) incomes += ref->m_BaseIncome;
  EXPECT_FLOAT_EQ(incomes, 8.0F);
  for (const auto& ref : view->m_MainShapes) {
    EXPECT_EQ(ref->m_PlacedSlot->m_State, Zarvo::Game::BaseSlot::State::Unlocked);
    EXPECT_EQ(ref->m_PlacedSlot->m_Type, Zarvo::Game::BaseSlot::Type::Main);
  }
}

TEST_F(RivalView, ASecondRivalReplacesTheMainShapesAndKeepsTheInnerOnes) {
  BuildWithView();
  Open(3.0F);
  tw.StepFrames(2);
  // Copies of the references, kept to compare with the board after the second rival is opened.
  const auto inner = view->m_InnerShapes;
  ASSERT_EQ(inner.size(), view->m_InnerSlots.size());
  // A reference tests false once its shape is gone, so this copy can show later that the first
  // shapes were destroyed and not just dropped from the list.
  std::vector<Engine::Ref<Zarvo::Game::Shape_Main>> first = view->m_MainShapes;
  ASSERT_FALSE(first.empty());
  Close();
  Open(7.0F);
  tw.StepFrames(2);
  for (const auto& old : first) EXPECT_FALSE(old) << "the first rival's shapes are gone";
  EXPECT_EQ(ViewShapeIds(), Sorted(Ids(board->GetShapesForRevenue(static_cast<float>(board->GetTotalLevel() + 7)))));
  ASSERT_EQ(view->m_InnerShapes.size(), inner.size());
  // Compares addresses: the inner shapes must be the same objects, not new ones of the same kind.
  for (std::size_t i = 0; i < inner.size(); ++i) EXPECT_EQ(view->m_InnerShapes[i].Get(), inner[i].Get());
}

TEST_F(RivalView, OpeningAndClosingLeavesThePlayersSlotRecordsAsTheyWere) {
  BuildWithView();
  // The slot records are compared as text, so a change to any written field shows up, as does an
  // added or missing record.
  const std::string before = Engine::Records::ToText(Save().m_Data.m_SlotData);
  Open(12.0F);
  tw.StepSeconds(11.0);
  Close();
  Open(4.0F);
  tw.StepFrames(3);
  Close();
  EXPECT_EQ(Engine::Records::ToText(Save().m_Data.m_SlotData), before);
  // The view's inner slots have no save record behind them, so nothing done on them can reach the
  // player's data.
  for (const auto& ref : view->m_InnerSlots) EXPECT_EQ(ref->GetSlotPropertyLocalData(), nullptr) << ref->m_Id;
}

TEST_F(RivalView, AShownRivalPaysItsCrossingsAndTheDisplayReadsItsIncome) {
  BuildWithView();
  Open(10.0F);
  tw.StepSeconds(1.0);
  const float income = view->GetTotalIncome();
  ASSERT_GT(income, 0.0F);
  // Stops the test here if no income source is set, before the next line calls it.
  ASSERT_TRUE(Zarvo::Managers::BoardIncome::s_ViewIncome);
  EXPECT_FLOAT_EQ(Zarvo::Managers::BoardIncome::s_ViewIncome(), income);
  // The view's main shapes look for their crossings on the player's board, so they draw no lines.
  for (const auto& ref : view->m_MainShapes)
    if (const Engine::Line* line = ref->m_LineRenderer.Get()) EXPECT_FALSE(line->IsEnabled());
  // The balance is read after the first second, so only coins paid during the next 9.5 seconds
  // count.
  const std::int64_t coins = Coins();
  const float own = board->GetTotalIncome();
  tw.StepSeconds(9.5);
  // Both boards must have paid. The fractions are cut off and one coin of slack is left: incomes
  // of 11.6 and 2.5 would ask for at least 11 + 2 - 1 = 12.
  EXPECT_GE(Coins() - coins, static_cast<std::int64_t>(income) + static_cast<std::int64_t>(own) - 1);
  EXPECT_EQ(view->m_VCam->GetPriority(), 1) << "the view's camera is live while it is shown";
  Close();
  EXPECT_FALSE(view->GetObject().IsActiveSelf());
  EXPECT_FALSE(Zarvo::Managers::BoardIncome::s_ViewIncome);
  EXPECT_EQ(view->m_VCam->GetPriority(), 0);
  // Which of the player's two cameras takes over depends on the zoom-out parameter, so the test
  // reads it instead of assuming one.
  const auto* playerCamera = Zarvo::Game::BoardContext::Parameters().m_isCameraZoomOut ? board->m_VCamZoomOut.Get()
                                                                               : board->m_VCamStatic.Get();
  EXPECT_EQ(playerCamera->GetPriority(), 1) << "closed, the player's board is in view again";
}

TEST_F(RivalView, SevenOverIncomesOneToFourShowsOneTwoThreeOne) {
  // A copy, so cutting it to four shapes and changing their incomes leaves the content's layout
  // alone.
  auto layout = Zarvo::Game::ShapeBoardBuilder::FindLayout(tw.World(), Zarvo::Game::ShapeBoardBuilder::kSceneName)->m_Data;
  layout.m_Shapes.resize(4);
  for (int i = 0; i < 4; ++i) layout.m_Shapes[static_cast<std::size_t>(i)].m_BaseIncome = static_cast<float>(i + 1);
  auto& root = tw.Create("Level");
  auto& level = root.CreateChild("LevelManager").AddComponent<LevelManager>();
  // This test skips Build and wires its own manager, so the fixture's manager, board and view stay
  // null here.
  level.m_GridController = &Zarvo::Game::ShapeBoardBuilder::BuildBoard(root, layout);
  auto& view = Zarvo::Game::ShapeBoardBuilder::BuildViewBoard(root, layout);
  level.m_GridController_ViewState = &view;
  tw.StepFrames(2);
  level.SetState(LevelManager::State::View);
  // Setup is called directly, without the event, so 7 is the whole revenue and no player level is
  // added to it.
  view.Setup(7);
  tw.StepFrames(2);
  std::vector<float> incomes;
  for (const auto& ref : view.m_MainShapes) incomes.push_back(ref->m_BaseIncome);
  // Order matters here. 1 + 2 + 3 makes 6, and the 1 still missing is too small for the shape of
  // 4, so a second shape of 1 fills it.
  EXPECT_EQ(incomes, (std::vector<float>{1.0F, 2.0F, 3.0F, 1.0F}));
  std::vector<std::string> slots;
  for (const auto& ref : view.m_MainShapes) slots.push_back(ref->m_PlacedSlot->m_Id);
  std::sort(slots.begin(), slots.end());
  // std::unique only finds neighbouring duplicates, hence the sort before it; getting the end back
  // means no slot is used twice.
  EXPECT_EQ(std::unique(slots.begin(), slots.end()), slots.end()) << "one shape per main slot";
}

TEST_F(RivalView, AViewOfNothingIsAnEmptyBoard) {
  BuildWithView();
  // Takes away the last shape, so the total level is 0; the offset of 0.9 also has a whole part of
  // 0, leaving a revenue of 0.
  board->RemoveShape(ShapeOn("Slot_V1"));
  tw.StepFrames(2);
  ASSERT_EQ(board->GetTotalLevel(), 0);
  Open(0.9F);
  tw.StepFrames(2);
  EXPECT_TRUE(view->m_MainShapes.empty());
  // Having nothing to show does not stop the switch to the View state.
  EXPECT_EQ(manager->m_CurrentState, LevelManager::State::View);
}

}  // namespace

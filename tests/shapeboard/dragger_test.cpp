#include <gtest/gtest.h>

#include <map>

#include "game/services/ad_notifications.h"
#include "game/shapeboard/dragger.h"
#include "game/shapeboard/dragger2.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace Zarvo::Testing {
namespace {

// A drag from the shape on m_From to m_To (a slot, or empty for a point off the board) over a board
// holding m_Shapes besides the level 1 shape of a new save on V1; m_Expected lists the shape level on
// each slot afterwards (0: empty).
struct DragCase {
  const char* m_Name;
  std::map<std::string, int> m_Shapes;
  std::string m_From;
  std::string m_To;
  std::map<std::string, int> m_Expected;
  std::map<std::string, int> m_ExpectedByDragger;  // where the per-shape dragger differs
  std::string m_Via = {};  // a slot passed over on the way
  bool m_LetGoAtOnce = false;  // from m_Via, let go at m_To without a drag there
};

const DragCase kCases[] = {
    {"Merge", {{"Slot_M1", 1}}, "Slot_M1", "Slot_V1", {{"Slot_V1", 2}, {"Slot_M1", 0}}, {}},
    {"Swap", {{"Slot_M1", 3}}, "Slot_M1", "Slot_V1", {{"Slot_V1", 3}, {"Slot_M1", 1}},
     {{"Slot_V1", 1}, {"Slot_M1", 3}}},
    {"Move", {{"Slot_M1", 3}}, "Slot_M1", "Slot_H1", {{"Slot_H1", 3}, {"Slot_M1", 0}}, {}},
    {"MoveToAnEmptyMergeSlot", {{"Slot_M1", 3}}, "Slot_M1", "Slot_M3", {{"Slot_M3", 3}, {"Slot_M1", 0}}, {}},
    {"LockedSlot", {{"Slot_M1", 3}}, "Slot_M1", "Slot_X21", {{"Slot_M1", 3}}, {}},
    {"HiddenMainSlot", {{"Slot_M1", 3}}, "Slot_M1", "Slot_H3", {{"Slot_M1", 3}, {"Slot_H3", 0}}, {}},
    {"Nothing", {{"Slot_M1", 3}}, "Slot_M1", "", {{"Slot_M1", 3}}, {}},
    {"NothingAfterPassingAnEmptySlot", {{"Slot_M1", 3}}, "Slot_M1", "", {{"Slot_M1", 3}, {"Slot_H1", 0}}, {}, "Slot_H1"},
    {"LetGoOffTheBoardRightAfterAnEmptySlot", {{"Slot_M1", 3}}, "Slot_M1", "", {{"Slot_M1", 3}, {"Slot_H1", 0}}, {},
     "Slot_H1", true},
    {"TopLevel", {{"Slot_M1", 8}, {"Slot_M2", 8}}, "Slot_M1", "Slot_M2", {{"Slot_M1", 8}, {"Slot_M2", 8}}, {}},
};

struct DragTable : ShapeBoardFixture, ::testing::WithParamInterface<DragCase> {
  void Prepare(bool _perShape) {
    Build();
    for (const auto& [slot, level] : GetParam().m_Shapes) ASSERT_NE(Put(slot, level), nullptr) << slot;
    if (!_perShape) return;
    // The board of a scene that uses a dragger on each shape.
    board->GetObject().GetParent()->FindChild("BoardControls")->GetComponent<Game::Dragger2>()->SetEnabled(false);
    for (const auto& ref : board->m_MainShapes) ref->GetObject().AddComponent<Game::Dragger>();
    // The mouse: the carried shape sits under the pointer, so its ray sees the slot pointed at.
    finger.UseMouse(true);
    tw.StepFrame();
  }
  void Check(const std::map<std::string, int>& _expected) {
    for (const auto& [slot, level] : _expected) {
      const Game::Shape_Main* shape = ShapeOn(slot);
      EXPECT_EQ(shape != nullptr ? shape->m_Level : 0, level) << GetParam().m_Name << " on " << slot;
      if (shape != nullptr) {
        EXPECT_EQ(shape->m_State, Game::Shape_Main::State::Placed) << GetParam().m_Name;
        EXPECT_EQ(shape->GetTransform().GetLocalPosition(), glm::vec3(0.0F)) << GetParam().m_Name;
      }
    }
  }
  glm::vec3 Target() { return GetParam().m_To.empty() ? glm::vec3(9.0F, 9.0F, 0.0F) : At(GetParam().m_To); }
  void Drag() {
    if (GetParam().m_Via.empty()) return Carry(At(GetParam().m_From), Target());
    using Kind = Engine::PointerEvent::Kind;
    finger.Pointer(Kind::Down, At(GetParam().m_From));
    finger.Pointer(Kind::Move, At(GetParam().m_From) + glm::vec3(0.3F, 0.3F, 0.0F));
    finger.Pointer(Kind::Move, At(GetParam().m_Via));
    if (!GetParam().m_LetGoAtOnce) finger.Pointer(Kind::Move, Target());
    finger.Pointer(Kind::Up, Target());
  }
};

TEST_P(DragTable, TheBoardsDragger) {
  Prepare(false);
  Drag();
  tw.StepFrames(2);
  Check(GetParam().m_Expected);
}

TEST_P(DragTable, ADraggerOnEachShape) {
  Prepare(true);
  Drag();
  tw.StepFrames(2);
  Check(GetParam().m_ExpectedByDragger.empty() ? GetParam().m_Expected : GetParam().m_ExpectedByDragger);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Drops, DragTable, ::testing::ValuesIn(kCases),
                         [](const auto& _info) { return std::string(_info.param.m_Name); });

using BoardDragger = ShapeBoardFixture;

TEST_F(BoardDragger, AnInterstitialMidDragPutsTheShapeBackAndTheReleaseDoesNothing) {
  Build();
  Put("Slot_M1", 3);
  using Kind = Engine::PointerEvent::Kind;
  finger.Pointer(Kind::Down, At("Slot_M1"));
  // This first short move already turns the press into a drag; the next one carries the shape over
  // H1.
  finger.Pointer(Kind::Move, At("Slot_M1") + glm::vec3(0.4F, 0.4F, 0.0F));
  finger.Pointer(Kind::Move, At("Slot_H1"));
  ASSERT_EQ(ShapeOn("Slot_M1")->m_State, Game::Shape_Main::State::Dragging);
  // The state is checked with no frame in between: the shape has to be back by the time the call
  // returns.
  Managers::AdNotifications::RaiseInterstitialOpened();
  EXPECT_EQ(ShapeOn("Slot_M1")->m_State, Game::Shape_Main::State::Placed);
  EXPECT_EQ(ShapeOn("Slot_M1")->GetTransform().GetLocalPosition(), glm::vec3(0.0F));
  // H1 is empty and would take the shape in an ordinary drag, as the "Move" case shows, so its
  // staying empty proves that the drag had ended.
  finger.Pointer(Kind::Up, At("Slot_H1"));
  tw.StepFrame();
  EXPECT_EQ(ShapeOn("Slot_M1")->m_Level, 3);
  EXPECT_EQ(ShapeOn("Slot_H1"), nullptr);
}

TEST_F(BoardDragger, ATouchUpOutsideTheIdleBoardStillPutsTheShapeBack) {
  Build();
  Put("Slot_M1", 3);
  using Kind = Engine::PointerEvent::Kind;
  finger.Pointer(Kind::Down, At("Slot_M1"));
  finger.Pointer(Kind::Move, At("Slot_M1") + glm::vec3(0.4F, 0.4F, 0.0F));
  // The level leaves its idle state while the shape is in the air. The release must still end the
  // drag, or the shape would stay in the dragging state with no finger on it.
  manager->SetState(Managers::LevelManager::State::View);
  finger.Pointer(Kind::Up, At("Slot_H1"));
  tw.StepFrame();
  EXPECT_EQ(ShapeOn("Slot_M1")->m_State, Game::Shape_Main::State::Placed);
  EXPECT_EQ(ShapeOn("Slot_H1"), nullptr);
  // And no new drag starts while the board is not idle.
  finger.Pointer(Kind::Down, At("Slot_M1"));
  EXPECT_EQ(ShapeOn("Slot_M1")->m_State, Game::Shape_Main::State::Placed);
  finger.Pointer(Kind::Up, At("Slot_M1"));
}

TEST_F(BoardDragger, ASecondFingerNeitherMovesNorDropsTheCarriedShape) {
  Build();
  Put("Slot_M1", 3);
  using Kind = Engine::PointerEvent::Kind;
  // The second finger is pushed straight into the gesture input with its own id, 2, since the
  // finger helper's Pointer takes no id. A frame after each event has it handled before the next
  // one comes.
  auto& input = Engine::GestureInput::Of(tw.World());
  finger.Pointer(Kind::Down, At("Slot_M1"));
  finger.Pointer(Kind::Move, At("Slot_M1") + glm::vec3(0.4F, 0.4F, 0.0F));
  // Another finger taps and drags elsewhere, then leaves over H1.
  input.Push({Kind::Down, 2, finger.WindowOf(At("Slot_M3"))});
  tw.StepFrame();
  input.Push({Kind::Move, 2, finger.WindowOf(At("Slot_H1"))});
  tw.StepFrame();
  input.Push({Kind::Up, 2, finger.WindowOf(At("Slot_H1"))});
  tw.StepFrame();
  EXPECT_EQ(ShapeOn("Slot_M1")->m_State, Game::Shape_Main::State::Dragging);
  EXPECT_EQ(ShapeOn("Slot_H1"), nullptr);
  // The first finger still owns the drag, so its release drops the shape on H1 as usual.
  finger.Pointer(Kind::Up, At("Slot_H1"));
  tw.StepFrame();
  EXPECT_EQ(ShapeOn("Slot_H1")->m_Level, 3);
}

}  // namespace
}  // namespace Zarvo::Testing

namespace Zarvo::Testing {
namespace {

// The window losing its focus mid-drag ends the touch: the shape goes back where it was, placed,
// and its crossings pay again, with either dragger; a release the window gets later does nothing.
TEST_F(ShapeBoardFixture, AFocusLostMidDragPutsTheShapeBack) {
  for (const bool perShape : {false, true}) {
    SCOPED_TRACE(perShape ? "a dragger on each shape" : "the board's dragger");
    Build();
    Put("Slot_H1", 1);
    if (perShape) {
      board->GetObject().GetParent()->FindChild("BoardControls")->GetComponent<Game::Dragger2>()->SetEnabled(false);
      for (const auto& ref : board->m_MainShapes) ref->GetObject().AddComponent<Game::Dragger>();
      finger.UseMouse(true);
      tw.StepFrame();
    }
    Game::Shape_Main* shape = ShapeOn("Slot_H1");
    using Kind = Engine::PointerEvent::Kind;
    finger.Pointer(Kind::Down, At("Slot_H1"));
    finger.Pointer(Kind::Move, At("Slot_H1") + glm::vec3(0.4F, 0.4F, 0.0F));
    finger.Pointer(Kind::Move, At("Slot_H2"));
    ASSERT_EQ(shape->m_State, Game::Shape_Main::State::Dragging);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_FALSE(Engine::GestureInput::Of(tw.World()).HandleSdlEvent(focus));
    tw.StepFrame();
    EXPECT_EQ(shape->m_State, Game::Shape_Main::State::Placed);
    EXPECT_EQ(ShapeOn("Slot_H1"), shape);
    EXPECT_EQ(ShapeOn("Slot_H2"), nullptr);
    EXPECT_TRUE(Engine::GestureInput::Of(tw.World()).GetFingers().empty());
    finger.Pointer(Kind::Up, At("Slot_H2"));
    tw.StepFrames(2);
    EXPECT_EQ(ShapeOn("Slot_H1"), shape);
    EXPECT_FLOAT_EQ(InnerShapeOn("Slot_X11")->m_CurrentIncome, 2.0F) << "its crossing pays again";
    board->GetObject().GetParent()->Destroy();
    tw.StepFrame();
  }
}

}  // namespace
}  // namespace Zarvo::Testing

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "game/gearboard/income.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "engine/render/trail.h"
#include "game/core/game_events.h"
#include "game/core/scene_refs.h"
#include "game/data/remote_variables.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/color_mix.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace Zarvo::Testing {
namespace {

using Game::BaseSlot;

TEST_F(ShapeBoardFixture, ANewSaveGetsOneRecordPerSlotInOrderAndOneLevelOneShape) {
  // A precondition of the test: the free shape on M1 appears because the player cannot pay for the
  // next "Add" step.
  ASSERT_LT(Coins(), IncrementalIdle::IncrementalManager::Instance()->GetProperty("Add")->GetNextValue()->m_Cost);
  Build(true);
  std::vector<std::string> ids;
  for (const auto& record : Records()) ids.push_back(record.m_Id);
  // In a crossing's id the column comes first, then the row. The order gives fixed positions: 0 to
  // 8 are crossings, 9 to 11 are H, 12 to 14 are V and 15 to 17 are M. Other checks in this file
  // read records by these indices.
  EXPECT_EQ(ids, (std::vector<std::string>{"Slot_X11", "Slot_X21", "Slot_X31", "Slot_X12", "Slot_X22", "Slot_X32",
                                           "Slot_X13", "Slot_X23", "Slot_X33", "Slot_H1", "Slot_H2", "Slot_H3",
                                           "Slot_V1", "Slot_V2", "Slot_V3", "Slot_M1", "Slot_M2", "Slot_M3"}));
  // Inner and main slots take their remote start state; merge slots are unlocked.
  for (const auto& record : Records()) {
    const BaseSlot* slot = Slot(record.m_Id);
    ASSERT_NE(slot, nullptr) << record.m_Id;
    // The stored numbers are those of the slot states: 3 is unlocked, 1 is locked and 0 is hidden.
    if (slot->m_Type == BaseSlot::Type::Merge) {
      EXPECT_EQ(record.m_State, 3);
      continue;
    }
    // The main slots are not compared with the remote here, since an unlocked crossing changes the
    // ones on its line.
    if (slot->m_Type == BaseSlot::Type::Inner) {
      EXPECT_EQ(record.m_State, slot->GetSlotPropertyRemoteData()->m_StartState);
    }
  }
  // Every crossing holds its inner shape; of the others V1 holds the new player's shape and, as
  // the coins do not buy a second one, M1 a free one.
  for (std::size_t i = 0; i < Records().size(); ++i)
    EXPECT_EQ(Records()[i].m_PlacementItemId, i < 9 ? "Shape_Inner" : i == 12 || i == 15 ? "Shape_1" : "")
        << Records()[i].m_Id;
  ASSERT_NE(ShapeOn("Slot_V1"), nullptr);
  EXPECT_EQ(board->m_FirstShape.Get(), ShapeOn("Slot_V1"));
  // The two main shapes are those on V1 and M1; the nine inner ones fill the 3 x 3 crossings.
  EXPECT_EQ(board->m_MainShapes.size(), 2U);
  EXPECT_EQ(board->m_InnerShapes.size(), 9U);
  // The main slots of the unlocked crossing's line are usable from the next frame.
  EXPECT_EQ(Slot("Slot_H1")->m_State, State::Unlocked);
  EXPECT_EQ(Slot("Slot_V1")->m_State, State::Unlocked);
  EXPECT_EQ(Slot("Slot_H2")->m_State, State::Hide);
}

TEST_F(ShapeBoardFixture, ARestoreKeepsTheSavedStatesWithoutTheCascadeAndShowsEachLook) {
  Build();
  // The first build only serves to have a board; its records are replaced by a hand-written save
  // before the second build reads it.
  Records().clear();
  Record("Slot_X21", 3);
  Record("Slot_X31", 1);
  Record("Slot_X22", 0);
  Record("Slot_V1", 3, "Shape_2");
  Record("Slot_H2", 3, "Shape_3");
  tw.Create("Level2");
  // The old board is destroyed and a frame stepped before the next build, so that two boards do
  // not share the save.
  board->GetObject().GetParent()->Destroy();
  tw.StepFrame();
  Build();
  EXPECT_EQ(Slot("Slot_X31")->m_State, State::Locked);  // unlocking X21 would have put it for sale
  EXPECT_EQ(Slot("Slot_X22")->m_State, State::Hide);
  EXPECT_EQ(Slot("Slot_X21")->m_State, State::Unlocked);
  // The look of a restored index shows even when it is the index the slot was built with.
  EXPECT_TRUE(Slot("Slot_X31")->m_StateProperties[1].m_ActiveItems.front()->IsActiveSelf());
  EXPECT_TRUE(Slot("Slot_X21")->m_StateProperties[3].m_ActiveItems.front()->IsActiveSelf());
  EXPECT_EQ(ShapeOn("Slot_V1")->m_Id, "Shape_2");
  EXPECT_EQ(ShapeOn("Slot_H2")->m_Id, "Shape_3");
}

TEST_F(ShapeBoardFixture, AMissingRecordIsMadeAndASlotWithoutRemoteEntryStartsLockedWithOneWarning) {
  // A single record is enough to make this an old save, so the gifts for a new player must not
  // appear.
  Record("Slot_X11", 3);
  auto& list = Data::RemoteVariables::Instance()->m_SlotRemoteData.m_List;
  // The remote list is shared state, so it is copied before an entry is taken out and put back
  // right after the build, ahead of any check that could end the test.
  const auto kept = list;
  std::erase_if(list, [](const auto& _entry) { return _entry.m_Id == "Slot_X33"; });
  Build();
  list = kept;
  ASSERT_NE(Slot("Slot_X33")->GetSlotPropertyLocalData(), nullptr);
  EXPECT_EQ(Slot("Slot_X33")->GetSlotPropertyLocalData()->m_State, 1);
  EXPECT_EQ(Slot("Slot_X21")->GetSlotPropertyLocalData()->m_State, 2);
  // One record was there and 17 were made, which gives 9 + 3 + 3 + 3 = 18.
  EXPECT_EQ(Records().size(), 18U);
  EXPECT_EQ(tw.Log().Count("No remote \"Slot\" entry for Slot_X33"), 1) << tw.Log().Dump();
  // An old save keeps what it had: no free shape appears on its first vertical slot.
  EXPECT_EQ(ShapeOn("Slot_V1"), nullptr);
}

TEST_F(ShapeBoardFixture, EveryTenSecondsOfGameTimeEachPayingCrossingPaysOnceWithOneIncomeFeedback) {
  Build();
  CountIncomeFeedbacks();
  Put("Slot_H1", 2);  // income 3, with the level 1 shape on V1: (1 + 0 / 100) x (3 + 1) = 4
  // Emptying the purse after the set-up makes the balance equal to the payments alone.
  Coins() = 0;
  // 9.9 s is just short of the first payment, and the 0.2 s below pass it; 10 s more bring the
  // clock to about 20.1 s and the second payment.
  tw.StepSeconds(9.9);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(incomeFeedbacks, 0);
  tw.StepSeconds(0.2);
  EXPECT_EQ(Coins(), 4);
  EXPECT_EQ(incomeFeedbacks, 1);
  EXPECT_FLOAT_EQ(board->GetTotalIncome(), 4.0F);
  tw.StepSeconds(10.0);
  EXPECT_EQ(Coins(), 8);
  EXPECT_EQ(incomeFeedbacks, 2);
  // Twice as fast at time scale 2, in real time.
  tw.World().GetTime().SetTimeScale(2.0F);
  // 5.05 real seconds at scale 2 are 10.1 s of game time, taking the clock from about 20.1 to 30.2
  // s and past the payment at 30 s.
  tw.StepRealSeconds(5.05);
  EXPECT_EQ(Coins(), 12);
  EXPECT_EQ(Transactions().back(), (std::pair<std::int64_t, std::string>{4, "Gear"}));
}

TEST_F(ShapeBoardFixture, TheIncomeUpgradeIsAPercentageOnTopOfTheShapes) {
  Build();
  Put("Slot_H1", 1);
  // The rewarded step raises the upgrade without a payment, so the test needs no coins.
  IncrementalIdle::IncrementalManager::Instance()->IncrementValueRewarded("Income");
  const float percent = Game::BoardContext::UpgradeValue("Income");
  ASSERT_GT(percent, 0.0F);
  tw.StepFrames(2);
  // Two level 1 shapes earn 1 + 1 = 2 before the percentage; an upgrade value of 50 would make it
  // 3.
  EXPECT_FLOAT_EQ(InnerShapeOn("Slot_X11")->m_CurrentIncome, (1.0F + percent / 100.0F) * 2.0F);
}

// Every step of the income upgrade raises what the board pays: each crossing carries the fraction
// of a coin to its next payment, so ten payments credit ten incomes, less at most one coin.
TEST_F(ShapeBoardFixture, APaymentsFractionOfACoinIsCarriedToTheNext) {
  Build();
  Put("Slot_H1", 1);
  for (int i = 0; i < 4; ++i) IncrementalIdle::IncrementalManager::Instance()->IncrementValueRewarded("Income");
  tw.StepFrames(2);
  const double income = board->GetTotalIncome();
  ASSERT_GT(income - std::floor(income), 0.05) << "the upgrade must leave a fraction";
  Coins() = 0;
  tw.StepSeconds(100.5);
  EXPECT_EQ(Coins(), static_cast<std::int64_t>(std::floor(10.0 * income + 1e-3)));
  EXPECT_GT(Coins(), 10 * static_cast<std::int64_t>(income)) << "more than the whole part of each payment";
  // The popup shows what each payment credited.
  const std::string shown = InnerShapeOn("Slot_X11")->m_IncomeComponent->m_Text->GetText();
  EXPECT_TRUE(shown == "+2" || shown == "+3") << shown;
}

TEST_F(ShapeBoardFixture, ALayoutOutsideTheIdsRangeIsBroughtInWithAWarningAndAMissingOneIsAnError) {
  // This is a copy, so the odd sizes do not reach the layout that other boards are built from.
  auto layout = Game::ShapeBoardBuilder::FindLayout(tw.World(), Game::ShapeBoardBuilder::kSceneName)->m_Data;
  layout.m_Columns = 40;
  layout.m_Rows = 0;
  Game::GridController& built = Game::ShapeBoardBuilder::BuildBoard(tw.Create("Odd"), layout);
  // 40 columns become 9 and 0 rows become 1, giving 9 x 1 = 9 crossings. The limit keeps each
  // number in an id to one digit: with more, "Slot_X111" could be column 11, row 1 or column 1,
  // row 11.
  EXPECT_EQ(built.m_MainHorizontalSlots.size(), 9U);
  EXPECT_EQ(built.m_MainVerticalSlots.size(), 1U);
  EXPECT_EQ(built.m_InnerSlots.size(), 9U);
  EXPECT_EQ(tw.Log().Count("m_Columns 40 is outside 1 to 9; using 9"), 1);
  EXPECT_EQ(tw.Log().Count("m_Rows 0 is outside 1 to 9; using 1"), 1);
  EXPECT_EQ(Game::ShapeBoardBuilder::FindLayout(tw.World(), "ShapeBoard_404"), nullptr);
  EXPECT_EQ(tw.Log().Count("No shape board \"ShapeBoard_404\""), 1);
}

struct RevenueCase {
  float m_Revenue;
  std::vector<std::string> m_Expected;
};

TEST_F(ShapeBoardFixture, TheGreedyPickOfShapesForARevenue) {
  Build();
  // A short list with incomes 1, 2, 3 and 4 replaces the board's own, so that the sums can be
  // followed by hand.
  board->m_RefMainShapes = Game::ShapeTemplate::MakeList(
      {{"Shape_1", 1, 1, 1, {}}, {"Shape_2", 2, 1, 2, {}}, {"Shape_3", 3, 1, 3, {}}, {"Shape_4", 4, 1, 4, {}}});
  // For 7 the walk takes 1 + 2 + 3 = 6 and has 1 left; the fourth income is too large, so it
  // starts again and takes Shape_1. For 10 the four incomes fit exactly.
  const std::vector<RevenueCase> cases{
      {7.0F, {"Shape_1", "Shape_2", "Shape_3", "Shape_1"}},
      {10.0F, {"Shape_1", "Shape_2", "Shape_3", "Shape_4"}},
      // The end of the list ends the walk, remainder or not.
      {11.0F, {"Shape_1", "Shape_2", "Shape_3", "Shape_4"}},
      {0.0F, {}},
      // A remainder below the first income ends the pick instead of walking for ever.
      {6.5F, {"Shape_1", "Shape_2", "Shape_3"}},
  };
  for (const RevenueCase& c : cases) EXPECT_EQ(Ids(board->GetShapesForRevenue(c.m_Revenue)), c.m_Expected) << c.m_Revenue;
  // Levels are picked in the same way: 1 + 2 = 3, and the 1 left over is met by Shape_1 again.
  EXPECT_EQ(Ids(board->GetShapesForTotalLevel(4)), (std::vector<std::string>{"Shape_1", "Shape_2", "Shape_1"}));
  // An index outside the list is brought to its nearest end: -3 becomes the first shape and 99 the
  // last. A search by an unknown id gives -1 instead.
  EXPECT_EQ(board->GetMainShape(-3)->GetId(), "Shape_1");
  EXPECT_EQ(board->GetMainShape(99)->GetId(), "Shape_4");
  EXPECT_EQ(board->GetMainShapeIndex("Shape_3"), 2);
  EXPECT_EQ(board->GetMainShapeIndex("Shape_9"), -1);
}

TEST_F(ShapeBoardFixture, AMergeOfTheLastTwoShapesBelowTheNextAddCostGivesAFreeShape) {
  Build();
  Game::Shape_Main* first = ShapeOn("Slot_V1");
  Game::Shape_Main* second = Put("Slot_M1", 1);
  int merges = 0;
  std::string mergedId;
  // The listener writes to local variables by reference, so it has to be removed at the end of the
  // test before they go out of scope.
  Managers::EventListener listener = Managers::EventListener::Of(&board->GetObject(), 1, [&](const Managers::EventPayload& _payload) {
    ++merges;
    mergedId = *Managers::GetValue<std::string>(_payload, std::string(Events::Keys::MergedShapeId));
  });
  Managers::EventManager::StartListening(Events::MergeShapes, listener);
  // Without coins the next "Add" is out of reach. Together with the merge leaving a single shape,
  // this is what brings the free one.
  Coins() = 0;
  // The carried shape comes first, then the one it was dropped on, then the slot that gets the
  // result.
  board->MergeShapes(second, first, Slot("Slot_V1"));
  tw.StepFrames(2);
  EXPECT_EQ(merges, 1);
  EXPECT_EQ(mergedId, "Shape_2");
  EXPECT_EQ(ShapeOn("Slot_V1")->m_Id, "Shape_2");
  // The add upgrade's current value (level 1) comes free in the first empty merge slot (M1 still
  // held the carried shape at that moment).
  ASSERT_NE(ShapeOn("Slot_M2"), nullptr);
  EXPECT_EQ(ShapeOn("Slot_M2")->m_Id, "Shape_1");
  EXPECT_EQ(ShapeOn("Slot_M1"), nullptr);
  EXPECT_EQ(board->m_MainShapes.size(), 2U);
  // Shape_2 on V1 and the free Shape_1 on M2: 2 + 1 = 3.
  EXPECT_EQ(board->GetTotalLevel(), 3);

  // With the coins for the next purchase, the player buys instead.
  Coins() = 1000000;
  // The free shape merges with a new one from M1 into a Shape_2 on M1. With the Shape_2 on V1 that
  // again makes two shapes, so a free one would show up as a third.
  board->MergeShapes(ShapeOn("Slot_M2"), Put("Slot_M1", 1), Slot("Slot_M1"));
  tw.StepFrames(2);
  EXPECT_EQ(board->m_MainShapes.size(), 2U);
  EXPECT_EQ(ShapeOn("Slot_M2"), nullptr);
  Managers::EventManager::StopListening(Events::MergeShapes, listener);
}

// A save written in the merge's own frame (before the consumed shape's object is gone) holds the
// merged shape once and the consumed one nowhere.
TEST_F(ShapeBoardFixture, AMergeLeavesNoRecordOfTheConsumedShapesInItsOwnFrame) {
  Build();
  Game::Shape_Main* first = ShapeOn("Slot_V1");
  Game::Shape_Main* second = Put("Slot_M1", 1);
  Coins() = 1000000;  // no free shape: the player can buy one
  board->MergeShapes(second, first, Slot("Slot_V1"));
  std::vector<std::string> named;
  for (const auto& record : Records())
    if (board->GetMainShapeIndex(record.m_PlacementItemId) >= 0) named.push_back(record.m_Id + "=" + record.m_PlacementItemId);
  EXPECT_EQ(named, std::vector<std::string>{"Slot_V1=Shape_2"});
  tw.StepFrames(2);
  EXPECT_EQ(ShapeOn("Slot_M1"), nullptr);
  EXPECT_EQ(board->m_MainShapes.size(), 1U);
}

TEST_F(ShapeBoardFixture, ATopLevelShapeDoesNotMerge) {
  Build();
  // Levels start at 1, so the size of the list is also the highest level and there is no template
  // to merge into.
  const int top = static_cast<int>(board->m_RefMainShapes.size());
  Game::Shape_Main* a = Put("Slot_M1", top);
  Game::Shape_Main* b = Put("Slot_M2", top);
  board->MergeShapes(a, b, Slot("Slot_M2"));
  tw.StepFrames(2);
  // The pointers are compared, not just the levels: the same two objects have to be there still.
  EXPECT_EQ(ShapeOn("Slot_M1"), a);
  EXPECT_EQ(ShapeOn("Slot_M2"), b);
}

TEST_F(ShapeBoardFixture, AnAddWithFullMergeSlotsGoesToTheFirstFreeSlotOfADrawnFamily) {
  Build();
  for (const char* id : {"Slot_M1", "Slot_M2", "Slot_M3"}) Put(id, 1);
  // The seed fixes the drawn order of families, so that a run can be repeated.
  Engine::Random::Seed(7);
  int added = 0;
  Managers::EventListener listener =
      Managers::EventListener::Of(&board->GetObject(), 1, [&](const Managers::EventPayload&) { ++added; });
  Managers::EventManager::StartListening(Events::AddShape, listener);
  ASSERT_TRUE(IncrementalIdle::IncrementalManager::Instance()->IncrementValueRewarded("Add"));
  EXPECT_EQ(added, 1);
  // V1 holds the start shape: only the bottom row's H1 is free, whatever family is drawn first.
  ASSERT_NE(ShapeOn("Slot_H1"), nullptr);
  // The log line shows that the horizontal family was drawn, the only one with a free slot here.
  EXPECT_GE(tw.Log().Count("Rnd Horizontal Slot"), 1);
  EXPECT_EQ(board->m_MainShapes.back().Get(), ShapeOn("Slot_H1"));

  // No free slot at all: nothing is made, nothing is announced, and the button would refuse.
  EXPECT_FALSE(board->CanDeliverShape(1.0F));
  const std::size_t shapes = board->m_MainShapes.size();
  // The upgrade step itself still succeeds. Keeping a player from paying for nothing is up to
  // whoever asks CanDeliverShape before the purchase.
  ASSERT_TRUE(IncrementalIdle::IncrementalManager::Instance()->IncrementValueRewarded("Add"));
  EXPECT_EQ(board->m_MainShapes.size(), shapes);
  EXPECT_EQ(added, 1);
  Managers::EventManager::StopListening(Events::AddShape, listener);
}

TEST_F(ShapeBoardFixture, AnAddValueWithoutATemplateIsSkippedWithAnError) {
  Build();
  // Cutting the list after the build leaves Shape_1 as the only template while the upgrade keeps
  // its full ladder.
  board->m_RefMainShapes.resize(1);
  EXPECT_TRUE(board->CanDeliverShape(1.0F));
  auto* upgrades = IncrementalIdle::IncrementalManager::Instance();
  // The add ladder reaches level 2 after a few steps of level 1; this board only knows level 1.
  std::size_t before = 0;
  // The loop ends with the step that first brings the value to 2, and gives up after 20 tries. The
  // count is taken before each step, so afterwards it tells whether that last step made a shape.
  for (int i = 0; i < 20 && Game::BoardContext::UpgradeValue("Add") < 2.0F; ++i) {
    before = board->m_MainShapes.size();
    Coins() = 0;
    upgrades->IncrementValueRewarded("Add");
  }
  ASSERT_GE(Game::BoardContext::UpgradeValue("Add"), 2.0F);
  EXPECT_EQ(board->m_MainShapes.size(), before);
  EXPECT_EQ(tw.Log().Count("has no shape template; skipped"), 1) << tw.Log().Dump();
  EXPECT_FALSE(board->CanDeliverShape(2.0F));
}

TEST_F(ShapeBoardFixture, EmptyingAMainSlotStopsItsCrossings) {
  Build();
  Put("Slot_H1", 1);
  tw.StepFrames(2);
  Game::Shape_Inner* inner = InnerShapeOn("Slot_X11");
  ASSERT_TRUE(inner->IsAvailableShape());
  EXPECT_FLOAT_EQ(inner->m_CurrentIncome, 2.0F);
  // Removing the shape has to empty its slot, unlink the crossing and clear the saved record; the
  // checks below take these in turn.
  board->RemoveShape(ShapeOn("Slot_H1"));
  tw.StepFrames(2);
  EXPECT_EQ(Slot("Slot_H1")->m_SubState, SubState::Empty);
  EXPECT_FALSE(inner->m_HorizontalShape);
  // The crossing's ball goes back to its centre besides being hidden, so it does not come back
  // later at a stale position.
  EXPECT_EQ(inner->m_Ball->GetTransform().GetLocalPosition(), glm::vec3(0.0F));
  EXPECT_FALSE(inner->m_Ball->IsActiveSelf());
  EXPECT_FLOAT_EQ(inner->m_CurrentIncome, 0.0F);
  Coins() = 0;
  tw.StepSeconds(10.5);
  EXPECT_EQ(Coins(), 0);
  // Index 9 follows the nine crossings in the record order, so it is H1.
  EXPECT_EQ(Records()[9].m_PlacementItemId, "");  // Slot_H1
}

TEST_F(ShapeBoardFixture, TheCrossingsBallFollowsBothMainBallsAndTheMainShapeDrawsItsLine) {
  Build();
  Game::Shape_Main* horizontal = Put("Slot_H1", 3);
  tw.StepSeconds(1.3);
  Game::Shape_Inner* inner = InnerShapeOn("Slot_X11");
  const glm::vec3 ball = inner->m_Ball->GetTransform().GetPosition();
  EXPECT_NEAR(ball.x, horizontal->m_Ball->GetTransform().GetPosition().x, 0.05F);
  EXPECT_NEAR(ball.y, ShapeOn("Slot_V1")->m_Ball->GetTransform().GetPosition().y, 0.05F);
  const Engine::Line* line = horizontal->m_LineRenderer.Get();
  ASSERT_TRUE(line->IsEnabled());
  EXPECT_NEAR(line->m_Points[1].x, ball.x, 0.05F);
  // The trail takes the mean of the two colours.
  EXPECT_EQ(inner->m_Trail->m_Color, Game::CombineColors({horizontal->m_Color, ShapeOn("Slot_V1")->m_Color}));
  // The shape on H2 has no unlocked crossing in its column: no line.
  Game::Shape_Main* lonely = Put("Slot_H2", 1);
  tw.StepFrames(2);
  EXPECT_FALSE(lonely->m_LineRenderer->IsEnabled());
}

TEST_F(ShapeBoardFixture, WhileAShapeIsCarriedItsCrossingsHideAndEarnNothing) {
  Build();
  Game::Shape_Main* shape = Put("Slot_H1", 1);
  tw.StepFrames(2);
  // The state is set directly, with no pointer, so this tests the crossing's reaction and not the
  // dragger.
  shape->SetState(Game::Shape_Main::State::Dragging);
  tw.StepFrames(2);
  EXPECT_FALSE(InnerShapeOn("Slot_X11")->m_Ball->IsActiveSelf());
  EXPECT_FLOAT_EQ(InnerShapeOn("Slot_X11")->m_CurrentIncome, 0.0F);
  shape->SetState(Game::Shape_Main::State::Placed);
  tw.StepFrames(2);
  EXPECT_TRUE(InnerShapeOn("Slot_X11")->m_Ball->IsActiveSelf());
  // The income returns without a new placement: the shapes stayed linked or were linked again
  // within two frames, and 1 + 1 = 2 is earned as before.
  EXPECT_FLOAT_EQ(InnerShapeOn("Slot_X11")->m_CurrentIncome, 2.0F);
}

TEST_F(ShapeBoardFixture, ALiftedShapeOfWorldScaleTwoHalvesAndComesBackToOne) {
  Build();
  Game::Shape_Main* shape = ShapeOn("Slot_V1");
  shape->GetTransform().SetLocalScale(glm::vec3(2.0F));
  shape->SetState(Game::Shape_Main::State::Dragging);
  // Lifting halves the scale, 2 / 2 = 1. Placing sets it to 1 and does not double it back to 2.
  EXPECT_FLOAT_EQ(shape->GetTransform().GetLocalScale().x, 1.0F);
  EXPECT_FALSE(shape->m_Collider->IsEnabled());
  shape->SetState(Game::Shape_Main::State::Placed);
  EXPECT_FLOAT_EQ(shape->GetTransform().GetLocalScale().x, 1.0F);
  EXPECT_TRUE(shape->m_Collider->IsEnabled());
}

// The pop of a placement or a merge swells the slot for a moment; a shape lifted then keeps its
// own size while carried instead of being halved for the pop's scale.
TEST_F(ShapeBoardFixture, AShapeLiftedDuringItsSlotsPopKeepsItsSize) {
  Build();
  for (const bool merged : {false, true}) {
    SCOPED_TRACE(merged ? "merge pop" : "place pop");
    Game::BaseSlot* slot = Slot("Slot_V1");
    Game::Shape_Main* shape = ShapeOn("Slot_V1");
    Core::Play(merged ? slot->m_MergedFeedbacks : slot->m_PlaceFeedbacks);
    tw.StepFrame();
    ASSERT_GT(shape->GetTransform().GetLossyScale().x, 1.05F) << "the pop is under way";
    shape->SetState(Game::Shape_Main::State::Dragging);
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(shape->GetTransform().GetLossyScale().x, 1.0F);
    shape->SetState(Game::Shape_Main::State::Placed);
  }
}

}  // namespace
}  // namespace Zarvo::Testing

namespace Zarvo::Testing {
namespace {

TEST_F(ShapeBoardFixture, AMainShapesLineGoesToTheLastAvailableCrossingOfItsLineInTheList) {
  Build();
  Game::Shape_Main* column = Put("Slot_H1", 2);
  // X12 is column 1, row 2, so it needs H1, which is filled, and V2. The frame that follows lets
  // the V2 slot become usable before a shape is put there.
  Slot("Slot_X12")->SetState(3, false);
  tw.StepFrame();
  Put("Slot_V2", 1);
  tw.StepSeconds(0.5);
  ASSERT_TRUE(InnerShapeOn("Slot_X11")->IsAvailableShape());
  ASSERT_TRUE(InnerShapeOn("Slot_X12")->IsAvailableShape());
  const Engine::Line* line = column->m_LineRenderer.Get();
  ASSERT_TRUE(line->IsEnabled());
  // X12 comes after X11 in the list, so the column's line has to reach past the nearer crossing to
  // this one.
  const glm::vec3 far = InnerShapeOn("Slot_X12")->m_Ball->GetTransform().GetPosition();
  EXPECT_NEAR(line->m_Points[1].y, far.y, 0.05F);
  EXPECT_NEAR(line->m_Points[0].x, column->m_Ball->GetTransform().GetPosition().x, 0.05F);
}

TEST_F(ShapeBoardFixture, TheZoomOutOrTheStaticCameraIsSelectedAsTheRemoteSays) {
  for (const bool zoomOut : {true, false}) {
    // The setting is changed before the board is built, because the camera choice is made as the
    // board starts.
    Data::RemoteVariables::Instance()->m_Parameters.m_isCameraZoomOut = zoomOut;
    // There is no board in the first round; in the second, the one from the first round has to go
    // before another is built.
    if (board != nullptr) board->GetObject().GetParent()->Destroy();
    tw.StepFrame();
    Build();
    tw.StepFrames(2);
    // The chosen camera gets priority 1 and the other 0, and the higher priority wins.
    EXPECT_EQ(board->m_VCamZoomOut->GetPriority(), zoomOut ? 1 : 0) << zoomOut;
    EXPECT_EQ(board->m_VCamStatic->GetPriority(), zoomOut ? 0 : 1) << zoomOut;
    EXPECT_EQ(board->m_FakePanel->IsActiveSelf(), zoomOut);
  }
  // The loop ends with the setting off, so it is switched on again for whatever reads the shared
  // remote values next.
  Data::RemoteVariables::Instance()->m_Parameters.m_isCameraZoomOut = true;
}

}  // namespace
}  // namespace Zarvo::Testing

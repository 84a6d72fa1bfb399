/*
 * Checks a board of moving curves whose inside curves pay coins once open. The motion tests call
 * the formulas on a bare curve or on none; the fixture tests build a three-crossing board, buy or
 * open curves, step game time and compare the coins in the save before and after. Purchases go
 * through the upgrade manager, not the board, so the upgrade index is the state that outlives a
 * destroyed board. The last test reads the shipped level file and holds it against the shipped
 * upgrade ladder. The event bus, the upgrades and the level manager must stand before a fixture
 * board is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera_target_group.h"
#include "engine/core/json.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/event_manager.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/economy/scripted_rewarded_ads.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/income.h"
#include "game/scenes/curve_board_builder.h"
#include "game/scenes/game_scenes.h"
#include "game/shapeboard/color_mix.h"
#include "game/shapeboard/curve_board_data.h"
#include "game/shapeboard/lissajous_controller.h"
#include "game/ui/curve_board_layout.h"
#include "game/ui/property_btn_unlock_curve.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Game::CombineColors;
using Zarvo::Game::CurveBoardData;
using Zarvo::Game::LissajousController;
using Zarvo::Game::LissajousCurve;
namespace Builder = Zarvo::Game::CurveBoardBuilder;

Zarvo::Data::PlayerData& Save() { return *Zarvo::Data::PlayerData::Instance(); }
// A copy of the balance at this moment. Tests compare with an earlier reading, so the amount a
// save starts with does not matter.
std::int64_t Coins() { return Save().m_Data.m_Currencies.m_Coin.m_Value; }

// m_Matrix is column, then row. A main curve leaves the coordinate it has no use for at 0:
// Column_2 is (2, 0) and Row_1 is (0, 1).
CurveBoardData::Curve Main(const std::string& _id, float _column, float _row) {
  CurveBoardData::Curve curve;
  curve.m_Id = _id;
  curve.m_Matrix = {_column, _row};
  return curve;
}
// The id comes from the coordinates cut to whole numbers, so (2, 1) becomes "Curve_2_1"; two
// curves at one crossing would share an id.
CurveBoardData::Curve Inside(float _column, float _row, std::int64_t _earning) {
  CurveBoardData::Curve curve = Main("Curve_" + std::to_string(int(_column)) + "_" + std::to_string(int(_row)),
                                     _column, _row);
  curve.m_PerEarningTour = _earning;
  return curve;
}

// Two columns and two rows of main curves; inside curves at (1,1), (2,1), (1,2), in that order.
CurveBoardData SmallBoard(std::int64_t _a = 5, std::int64_t _b = 10, std::int64_t _c = 20) {
  CurveBoardData data;
  // Columns go in the "horizontal" list because a column's ball gives its crossings their x; rows
  // give the y.
  data.m_MainHorizontalCurves = {Main("Column_1", 1, 0), Main("Column_2", 2, 0)};
  data.m_MainVerticalCurves = {Main("Row_1", 0, 1), Main("Row_2", 0, 2)};
  // List order is the order of purchase, and tests index by it. With (2,2) left out, column 2 has
  // (2,1) as its sole crossing, which the guide line test relies on.
  data.m_InsideCurves = {Inside(1, 1, _a), Inside(2, 1, _b), Inside(1, 2, _c)};
  return data;
}

// A curve board in a bare world: the event bus, the upgrades, a fresh save and a level manager
// with its camera group. No game manager.
struct CurveBoard : ::testing::Test {
  // Owns the objects; level and group below are borrowed pointers into this world.
  Zarvo::Testing::TestWorld tw;
  Engine::SceneObject* level = nullptr;
  Engine::CameraTargetGroup* group = nullptr;

  void SetUp() override {
    Zarvo::Game::RegisterGameAssetTypes();
    tw.Create("EventManager").AddComponent<Zarvo::Managers::EventManager>();
    tw.Create("IncrementalManager").AddComponent<Zarvo::IncrementalIdle::IncrementalManager>().Init();
    level = &tw.Create("Level");
    auto& manager = level->AddComponent<Zarvo::Managers::LevelManager>();
    group = &level->CreateChild("Group").AddComponent<Engine::CameraTargetGroup>();
    // The manager gets the same group the fixture keeps, so a test can read back what an unlock
    // frames.
    manager.m_CameraTargetGroup = group;
  }
  // The frame after building lets the board's start-up work finish, so curves bought earlier are
  // already open when the caller looks. A second call needs the earlier "Board" child destroyed
  // first, or two boards share the level.
  LissajousController& Build(CurveBoardData _data = SmallBoard()) {
    LissajousController& controller = Builder::BuildBoard(*level, std::move(_data));
    tw.StepFrame();
    return controller;
  }
  // A bad index throws from at() instead of reading past the list.
  static LissajousCurve& At(const std::vector<Engine::Ref<LissajousCurve>>& _list, std::size_t _i) {
    return *_list.at(_i).Get();
  }
  static Zarvo::IncrementalIdle::IncrementalManager& Upgrades() {
    return *Zarvo::IncrementalIdle::IncrementalManager::Instance();
  }
  // Counts steps bought, not the value the ladder holds at that step; the two can differ.
  static int UnlockSteps() { return Upgrades().GetProperty(LissajousController::kUnlockPropertyId)->m_CurrentValueIndex; }
  // Pays the next "UnlockCurve" step with coins given for it.
  static bool BuyUnlock() {
    // Adds exactly the cost of the next step, so the purchase does not hang on the current
    // balance. At the end of the ladder there is no next value and no coins are added. It needs no
    // board, so a test can buy before building one.
    auto* property = Upgrades().GetProperty(LissajousController::kUnlockPropertyId);
    if (const auto* next = property->GetNextValue()) Save().IncreaseCoin(next->m_Cost, "test");
    return Upgrades().IncrementValue(LissajousController::kUnlockPropertyId);
  }
};

TEST(CurveMotion, MainBallFollowsTheFormula) {
  struct Case {
    float m_Speed, m_FrequencyX, m_FrequencyY, m_AmplitudeX, m_Multiplier, m_OffsetX, m_OffsetY;
    double m_GameTime;
    glm::vec2 m_Expected;  // from the start point
  };
  const float pi = std::acos(-1.0F);
  // In the second row speed 2 turns game time pi/2 into curve time pi, so x = cos(pi) = -1 and y =
  // sin(pi) = 0. The vertical amplitude is not in the table: the rows rely on its default of 1.
  const Case cases[] = {
      {2.0F, 1.0F, 1.0F, 1.0F, 1.0F, 0.0F, 0.0F, 0.0, {1.0F, 0.0F}},
      {2.0F, 1.0F, 1.0F, 1.0F, 1.0F, 0.0F, 0.0F, pi / 2.0, {-1.0F, 0.0F}},
      // t = 0.5 x 2 = 1: x = 1.5 x 2 x cos(3) + 0.25, y = 1.5 x 1 x sin(2) - 0.5
      {2.0F, 3.0F, 2.0F, 2.0F, 1.5F, 0.25F, -0.5F, 0.5, {3.0F * std::cos(3.0F) + 0.25F, 1.5F * std::sin(2.0F) - 0.5F}},
  };
  for (const Case& c : cases) {
    Zarvo::Testing::TestWorld tw;
    auto& object = tw.Create("Curve");
    // A start away from the origin shows that the formula adds the start point. It must be set
    // before the first frame, after which the curve's start is checked.
    object.GetTransform().SetPosition({4.0F, 2.0F, 0.0F});
    auto& curve = object.AddComponent<LissajousCurve>();
    auto& ball = object.CreateChild("Ball");
    curve.m_Ball = &ball;
    curve.m_TimeSpeed = c.m_Speed;
    curve.m_FrequencyX = c.m_FrequencyX;
    curve.m_FrequencyY = c.m_FrequencyY;
    curve.m_AmplitudeX = c.m_AmplitudeX;
    curve.m_Multiplier = c.m_Multiplier;
    curve.m_PosOffsetX = c.m_OffsetX;
    curve.m_PosOffsetY = c.m_OffsetY;
    tw.StepFrame();
    EXPECT_EQ(curve.m_StartPos, glm::vec3(4.0F, 2.0F, 0.0F));
    // The argument is curve time, already multiplied by speed, not game time.
    const glm::vec3 at = curve.MainBallPosition(static_cast<float>(c.m_GameTime) * c.m_Speed);
    EXPECT_NEAR(at.x - 4.0F, c.m_Expected.x, 1e-5F) << "time " << c.m_GameTime;
    EXPECT_NEAR(at.y - 2.0F, c.m_Expected.y, 1e-5F) << "time " << c.m_GameTime;
    // Main balls sit at z 1 although the curve stands at z 0; inside balls stay at z 0.
    EXPECT_EQ(at.z, 1.0F);
    // The physics step puts the ball there at its own time.
    tw.StepSeconds(0.5);
    // Curve time is the fixed clock times speed, so it matches the clock directly after any number
    // of steps.
    EXPECT_FLOAT_EQ(curve.m_Time, static_cast<float>(tw.Time().FixedTime()) * c.m_Speed);
    const glm::vec3 placed = ball.GetTransform().GetPosition();
    EXPECT_NEAR(glm::distance(placed, curve.MainBallPosition(curve.m_Time)), 0.0F, 1e-5F);
  }
}

TEST(CurveMotion, TrailsLastTenSecondsOfMotionAndNeverForEver) {
  struct Case {
    float m_Speed;
    float m_Seconds;
  };
  // The length is 10 divided by the size of the speed: 2 and -2 both give 5 s. Speed 0.01 would
  // ask for 1000 s and is capped; zero and NaN, which give no usable quotient, get the cap too.
  const Case cases[] = {{1.0F, 10.0F}, {2.0F, 5.0F}, {-2.0F, 5.0F}, {0.0F, LissajousCurve::kMaxTrailSeconds},
                        {0.01F, LissajousCurve::kMaxTrailSeconds},
                        {std::numeric_limits<float>::quiet_NaN(), LissajousCurve::kMaxTrailSeconds}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(LissajousCurve::TrailSeconds(c.m_Speed), c.m_Seconds) << c.m_Speed;
}

TEST(CurveMotion, CombinedColourIsTheMeanAlphaIncluded) {
  EXPECT_EQ(CombineColors({{1.0F, 0.0F, 0.5F, 1.0F}, {0.0F, 1.0F, 0.5F, 0.0F}}),
            glm::vec4(0.5F, 0.5F, 0.5F, 0.5F));
  // With no colours there is nothing to divide by, so the result is opaque white.
  EXPECT_EQ(CombineColors({}), glm::vec4(1.0F));
}

TEST_F(CurveBoard, InsideBallTakesColumnXAndRowYOnceBothMainsAreOpen) {
  LissajousController& board = Build();
  LissajousCurve& inside = At(board.m_InsideCurves, 0);
  const glm::vec3 home = inside.BallPosition();
  // Its row is open, its column is not: the ball stays.
  At(board.m_MainVerticalCurves, 0).UnLocked();
  tw.StepSeconds(0.5);
  EXPECT_EQ(inside.BallPosition(), home);
  // The inside curve itself is still locked: following depends on the locks of its two mains.
  inside.m_HorizontalCurve.Get()->UnLocked();
  tw.StepSeconds(0.5);
  const glm::vec3 ball = inside.BallPosition();
  EXPECT_FLOAT_EQ(ball.x, inside.m_HorizontalCurve.Get()->BallPosition().x);
  EXPECT_FLOAT_EQ(ball.y, inside.m_VerticalCurve.Get()->BallPosition().y);
  EXPECT_EQ(ball.z, 0.0F);
}

TEST_F(CurveBoard, EarningDependsOnlyOnTheCurvesOwnLock) {
  LissajousController& board = Build();
  LissajousCurve& inside = At(board.m_InsideCurves, 0);
  inside.UnLocked();  // its main curves stay locked
  const std::int64_t before = Coins();
  // 10.5 s lies past one period and short of two, so exactly one payment of 5 is due.
  tw.StepSeconds(10.5);
  EXPECT_EQ(Coins(), before + 5);
}

TEST_F(CurveBoard, OpenCurvesPayTogetherOncePerPeriod) {
  LissajousController& board = Build();
  for (const auto& ref : board.m_InsideCurves) board.UnLockCurve(*ref.Get());
  EXPECT_EQ(board.GetTotalEarning(), 35);
  const std::int64_t before = Coins();
  tw.StepSeconds(9.5);
  EXPECT_EQ(Coins(), before) << "the first earning comes once game time passes 10 s";
  tw.StepSeconds(1.0);
  EXPECT_EQ(Coins(), before + 35);
  // Now at 19.5 s, less than a period after the first payment. The next step goes to 21 s, which
  // leaves room for payments landing a little after each full period.
  tw.StepSeconds(9.0);
  EXPECT_EQ(Coins(), before + 35);
  tw.StepSeconds(1.5);
  EXPECT_EQ(Coins(), before + 70);
  // The popup shows the curve's own 20, not the board's total of 35.
  EXPECT_EQ(At(board.m_InsideCurves, 2).m_Income.Get()->m_Text.Get()->GetText(), "+20");
}

// A board loaded late in the run (a restarted level) waits a whole period before its first earning.
TEST_F(CurveBoard, TheEarningClockStartsWhenTheBoardLoads) {
  tw.StepSeconds(15.0);
  ASSERT_TRUE(BuyUnlock());  // bought in an earlier visit: the board opens with its curve
  // Read after the purchase, so its cost stays out of the comparison.
  const std::int64_t before = Coins();
  LissajousController& board = Build();
  ASSERT_EQ(board.UnlockedCount(), 1);
  // Game time is now about 24.5 s; a clock counting from zero would have paid already.
  tw.StepSeconds(9.5);
  EXPECT_EQ(Coins(), before);
  tw.StepSeconds(1.0);
  EXPECT_EQ(Coins(), before + 5);
}

TEST_F(CurveBoard, EarningsAreCreditedAsWholeSixtyFourBitCoins) {
  const std::int64_t big = (std::int64_t{1} << 24) + 1;  // a float would make it 2^24
  // 2^40 does not fit 32 bits, and near it neighbouring floats lie 131072 apart, so a float sum
  // would lose the 3.
  LissajousController& board = Build(SmallBoard(big, std::int64_t{1} << 40, 3));
  for (const auto& ref : board.m_InsideCurves) board.UnLockCurve(*ref.Get());
  const std::int64_t before = Coins();
  tw.StepSeconds(11.0);
  EXPECT_EQ(Coins(), before + big + (std::int64_t{1} << 40) + 3);
}

TEST_F(CurveBoard, UnlockOpensTheNextCurveWithItsMainsAndFramesThem) {
  LissajousController& board = Build();
  // No frame is stepped before the checks: the board must react within the purchase itself.
  ASSERT_TRUE(BuyUnlock());
  LissajousCurve& first = At(board.m_InsideCurves, 0);
  EXPECT_TRUE(first.m_isUnLocked);
  EXPECT_TRUE(first.m_HorizontalCurve.Get()->m_isUnLocked);
  EXPECT_TRUE(first.m_VerticalCurve.Get()->m_isUnLocked);
  EXPECT_FALSE(At(board.m_InsideCurves, 1).m_isUnLocked);
  EXPECT_FALSE(At(board.m_MainHorizontalCurves, 1).m_isUnLocked);
  ASSERT_EQ(group->GetTargets().size(), 3U);
  EXPECT_EQ(group->GetTargets()[0].m_Object.Get(), &first.GetObject());
  EXPECT_EQ(group->GetTargets()[1].m_Object.Get(), &first.m_HorizontalCurve.Get()->GetObject());
  EXPECT_TRUE(first.m_Container.Get()->IsActiveSelf());
  // Locking closes the crossing alone. Its column also serves (1,2), so closing the mains with it
  // could stop another open curve.
  board.LockCurve(first);
  EXPECT_FALSE(first.m_isUnLocked);
  EXPECT_TRUE(first.m_HorizontalCurve.Get()->m_isUnLocked) << "an open main curve stays open";
  EXPECT_EQ(group->FindMember(first.GetObject()), -1);
  EXPECT_FALSE(first.m_Container.Get()->IsActiveSelf());
}

TEST_F(CurveBoard, GuideLinesJoinEachMainBallToItsLastOpenCrossing) {
  LissajousController& board = Build();
  board.UnLockCurve(At(board.m_InsideCurves, 0));  // (1,1)
  board.UnLockCurve(At(board.m_InsideCurves, 2));  // (1,2): the last of column 1
  tw.StepSeconds(0.3);
  const LissajousCurve& column = At(board.m_MainHorizontalCurves, 0);
  const LissajousCurve& row = At(board.m_MainVerticalCurves, 0);
  const LissajousCurve& top = At(board.m_InsideCurves, 2);
  const Engine::Line* up = column.GetLine(0);
  ASSERT_EQ(up->m_Points.size(), 2U);
  EXPECT_TRUE(up->IsEnabled());
  EXPECT_FALSE(column.GetLine(1)->IsEnabled());
  EXPECT_EQ(up->m_Points[0], column.BallPosition());
  // The end takes x from the column's ball and y from the crossing's, flattened to z 0.
  EXPECT_EQ(up->m_Points[1], glm::vec3(column.BallPosition().x, top.BallPosition().y, 0.0F));
  const Engine::Line* across = row.GetLine(1);
  ASSERT_EQ(across->m_Points.size(), 2U);
  // (2,1) is still locked, so row 1 ends at (1,1).
  EXPECT_EQ(across->m_Points[1],
            glm::vec3(At(board.m_InsideCurves, 0).BallPosition().x, row.BallPosition().y, 0.0F));
  for (const auto& ref : board.m_InsideCurves) {
    EXPECT_FALSE(ref.Get()->GetLine(0)->IsEnabled());
    EXPECT_FALSE(ref.Get()->GetLine(1)->IsEnabled());
  }
  EXPECT_TRUE(At(board.m_MainHorizontalCurves, 1).GetLine(0)->m_Points.empty())
      << "a column with no open crossing keeps its line as it was";
}

// One curve per step bought, whatever values the designer's ladder holds: a restart opens as many.
TEST_F(CurveBoard, PaidUnlocksSurviveARestart) {
  // This is the live property that purchases and boards read, so editing its values changes the
  // ladder under test.
  auto* property = Upgrades().GetProperty(LissajousController::kUnlockPropertyId);
  ASSERT_GE(property->m_Values.size(), 4U);
  // A ladder whose values climb slower than its steps: 0, 0, 1, 1 (the shipped one counts 0, 1, 2).
  const std::vector<float> slow = {0.0F, 0.0F, 1.0F, 1.0F};
  // Copied before the loop overwrites the values. The loop touches the first four steps and leaves
  // later ones as they are.
  const std::vector<float> shipped = {property->m_Values[0].m_Value, property->m_Values[1].m_Value,
                                      property->m_Values[2].m_Value, property->m_Values[3].m_Value};
  for (const auto& values : {shipped, slow}) {
    for (std::size_t i = 0; i < values.size(); ++i) property->m_Values[i].m_Value = values[i];
    // Each ladder starts with nothing bought; otherwise the second pass would begin at step 2.
    property->m_CurrentValueIndex = 0;
    {
      Build();
      ASSERT_TRUE(BuyUnlock());
      ASSERT_TRUE(BuyUnlock());
    }
    ASSERT_EQ(UnlockSteps(), 2);
    // The level again, as after a restart: the saved upgrade opens the same curves.
    level->FindChild("Board")->Destroy();
    // Lets the old board go before a new one is built under the same level.
    tw.StepFrame();
    LissajousController& again = Build();
    // On the slow ladder step 2 holds the value 1, so a board counting by value would open one
    // curve instead of two.
    EXPECT_EQ(again.UnlockedCount(), 2) << "ladder value " << values[2];
    EXPECT_TRUE(At(again.m_InsideCurves, 1).m_isUnLocked);
    EXPECT_FALSE(At(again.m_InsideCurves, 2).m_isUnLocked);
    level->FindChild("Board")->Destroy();
    tw.StepFrame();
  }
}

TEST_F(CurveBoard, CardShowsAllOpenAndSellsNothingOnceEveryCurveIsOpen) {
  // Videos to be had: the card may offer a curve for one.
  Zarvo::Managers::RewardedAds::Install(tw.World(), std::make_shared<Zarvo::Managers::ScriptedRewardedAds>());
  LissajousController& board = Build();
  auto& card = Zarvo::UI::CurveBoardLayout::Build(*level);
  tw.StepFrame();
  EXPECT_EQ(card.m_CountTexts.front().Get()->GetText(), "0 / 3");
  EXPECT_TRUE(card.m_Btn.Get()->IsInteractable() || card.m_FreeState.Get()->IsActiveSelf());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(BuyUnlock());
  tw.StepFrame();
  ASSERT_TRUE(board.AllUnlocked());
  EXPECT_TRUE(card.m_MaxState.Get()->IsActiveSelf());
  EXPECT_FALSE(card.m_Btn.Get()->IsInteractable());
  EXPECT_EQ(card.m_CountTexts.front().Get()->GetText(), "3 / 3");
  // The ladder goes on, the board does not: no coins for nothing.
  Save().IncreaseCoin(1'000'000, "test");
  const std::int64_t coins = Coins();
  // Calls the purchase directly, past the disabled button, so the card's own refusal is what keeps
  // the coins and the step count.
  card.IncrementValue(false);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(UnlockSteps(), 3);
  // A step bought elsewhere with every curve open changes nothing on the board.
  ASSERT_TRUE(BuyUnlock());
  // Four steps are bought but there are three curves, so the extra step finds nothing to open.
  EXPECT_EQ(board.UnlockedCount(), 3);
}

TEST(CurveContent, TheShippedBoardHasACurveForEveryUnlockAndEveryCrossingHasItsMains) {
  Zarvo::Testing::TestWorld tw;
  Zarvo::Game::RegisterGameAssetTypes();
  tw.Create("IncrementalManager").AddComponent<Zarvo::IncrementalIdle::IncrementalManager>().Init();
  Engine::Json json;
  std::string error;
  ASSERT_TRUE(Engine::ReadJsonFile(tw.World().GetSettings().m_ContentDir / "levels" / "curves" / "curve_board_1.json",
                                   json, error))
      << error;
  CurveBoardData data;
  Engine::Records::Report report;
  Engine::Records::Read(json, data, report);
  // The message is evaluated when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(report.Ok()) << report.m_Problems.front();
  const auto* ladder = Zarvo::IncrementalIdle::IncrementalManager::Instance()->GetProperty("UnlockCurve");
  ASSERT_NE(ladder, nullptr);
  // The first ladder value is the start, before any purchase: four values mean three purchases and
  // need three curves.
  EXPECT_GE(data.m_InsideCurves.size(), ladder->m_Values.size() - 1);
  LissajousController& board = Builder::BuildBoard(tw.Create("Level"), data);
  tw.StepFrame();
  EXPECT_FALSE(tw.Log().Contains(Engine::Log::Level::Warning, "Curve board"));
  for (const auto& ref : board.m_InsideCurves) {
    EXPECT_TRUE(ref.Get()->m_HorizontalCurve) << ref.Get()->m_Id;
    EXPECT_TRUE(ref.Get()->m_VerticalCurve) << ref.Get()->m_Id;
    // A crossing with zero earning would open for a price and pay nothing.
    EXPECT_GT(ref.Get()->m_PerEarningTour, 0) << ref.Get()->m_Id;
  }
}

}  // namespace

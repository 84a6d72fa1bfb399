/*
 * Checks the rank bar, the rank panel, the name editor and the view of a rival's board, on a
 * booted game. Touches raise a score that falls when idle; the bar maps the score to a rank, and
 * the panel lists rivals around that rank with names and coins derived from the player's. From a
 * rival's row the view event leads, after a short delay, to the level manager's View state and the
 * rival's board. Most tests skip the score and put a rank on the bar with OpenAt, which works
 * because an open panel holds the rank.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "engine/feedback/feedback_set_active.h"
#include "engine/input/gesture_input.h"
#include "engine/ui/input_field.h"
#include "game/core/event_manager.h"
#include "engine/camera/virtual_camera.h"
#include "game/data/save_file.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/map_view_state.h"
#include "game/ui/income_per_second.h"
#include "game/ui/game_screen.h"
#include "game/ui/rank_bar.h"
#include "game/ui/rank_ladder_settings.h"
#include "game/ui/rank_panel.h"
#include "game/ui/view_screen.h"
#include "tests/screens/screens_fixture.h"

using Outcome = Zarvo::Managers::ScriptedRewardedAds::Outcome;
using Zarvo::Testing::ScreensFixture;
namespace UI = Zarvo::UI;
namespace Managers = Zarvo::Managers;
using Rank = UI::RankBar::Rank;
using BoardState = Managers::LevelManager::State;

namespace {

// Stands in for the boost buttons: an indicator is up while the test says so.
class StandInBoosts : public UI::BaseBoostController {
 public:
  bool m_Live = false;
  void Setup() override {}
  bool HasActiveIndicator() const override { return m_Live; }
};

struct RankLadder : ScreensFixture {
  void SetUp() override {
    BootAndPlay();
    Data().m_Data.m_isTutorialCompleted = true;
    // The expected coins of the rows are worked out from this sum, so changing it means changing
    // those numbers too.
    Coins() = 10000;
  }
  UI::RankBar& Bar() { return *UI::RankBar::Instance(); }
  UI::RankPanel& Panel() { return *UI::RankPanel::Instance(); }
  Managers::LevelManager& Level() { return *Managers::LevelManager::Instance(); }
  const UI::RankLadderSettings& Content() { return *UI::RankLadderSettings::Instance(); }

  // A finger touches the screen and leaves it in the next frame.
  void Touch() {
    // The release is only queued here and is handled in the next frame the caller steps. One call
    // therefore takes one frame, which TapFor subtracts from its interval.
    auto& input = Engine::GestureInput::Of(tw.World());
    input.Push({Engine::PointerEvent::Kind::Down, 3, {500.0F, 300.0F}});
    tw.StepFrame();
    input.Push({Engine::PointerEvent::Kind::Up, 3, {500.0F, 300.0F}});
  }
  // Touches every 0.2 s for _seconds.
  void TapFor(double _seconds) {
    // One turn is a frame of 1/60 s inside Touch and the rest of the 0.2 s here, so 4 s make about
    // twenty touches.
    for (double t = 0.0; t < _seconds; t += 0.2) {
      Touch();
      tw.StepRealSeconds(0.2 - 1.0 / 60.0);
    }
  }
  // Shows the player at _rank of the content's table and opens the panel.
  void OpenAt(int _rank) {
    // Sets the rank without touching the score. No frame may pass before Show, as a bar with the
    // panel shut would go back to the rank of its score. A failed assertion here leaves only this
    // helper, not the calling test.
    const Rank* rank = Bar().GetRank(_rank);
    ASSERT_NE(rank, nullptr);
    Bar().UpdateRank(*rank);
    Panel().Show();
  }
  UI::RankPanelItem& Row(std::size_t _index) { return *Panel().m_RankPanelItems.at(_index).Get(); }
  bool RowShown(std::size_t _index) { return Row(_index).m_Container->IsActiveSelf(); }
  std::string RowRank(std::size_t _index) { return Row(_index).m_TxtRank->GetText(); }
  std::string RowName(std::size_t _index) { return Row(_index).m_TxtName->GetText(); }
  // Reads the leading digits of the label, so the coins must be shown in full: "1.2K" would come
  // out as 1.
  std::int64_t RowMoney(std::size_t _index) { return std::stoll(Row(_index).m_TxtMoney->GetText()); }
  // The fraction of the offset is dropped, as coins are whole. The rank must be in the table,
  // since the result is dereferenced.
  std::int64_t Offset(int _rank) { return static_cast<std::int64_t>(Bar().GetRank(_rank)->m_MoneyOffset); }
  bool PanelOpen() { return Panel().GetObject().GetChild(0).IsActiveSelf(); }

  // Counts the raises of an event until the fixture ends.
  int& Count(std::string_view _event) {
    // The listener keeps a reference to this counter, so the counter must not move when another is
    // added. The growing size gives each listener an id of its own.
    auto& count = m_Counts.emplace_back(0);
    Managers::EventManager::StartListening(
        _event,
        Managers::EventListener::Of(nullptr, m_Counts.size(), [&count](const Managers::EventPayload&) { ++count; }));
    return count;
  }
  // A deque, because adding at its end leaves references to earlier elements valid; a vector could
  // move them.
  std::deque<int> m_Counts;

  // Where the board is not being played, each entered and left again; outside play comes last, as
  // it ends the level.
  struct Away {
    const char* m_Name;
    std::function<void()> m_Enter;
    std::function<void()> m_Leave;
  };
  // The steps capture the fixture by reference and may run only while it lives. They are run one
  // after another, each entered and left before the next.
  std::vector<Away> AwayFromTheBoard(bool _beforeTheTutorial) {
    std::vector<Away> away = {
        {"duel", [&] { Level().SetState(BoardState::Duel); }, [&] { Level().SetState(BoardState::Clicker); }},
        {"view", [&] { Level().SetState(BoardState::View); }, [&] { Level().SetState(BoardState::Clicker); }},
    };
    if (_beforeTheTutorial)
      away.push_back({"tutorial", [&] { Data().m_Data.m_isTutorialCompleted = false; },
                      [&] { Data().m_Data.m_isTutorialCompleted = true; }});
    away.push_back({"finishing", [&] { Game().FinishLevel(); }, [] {}});
    return away;
  }
};

TEST_F(RankLadder, TappingRaisesTheScoreAndIdlingLowersItUntilItRestsAtZero) {
  Bar().m_CurrentTime = 0.0F;
  TapFor(4.0);
  const float tapped = Bar().m_CurrentTime;
  // 0.25 to 0.5 a second while the burst lasts: 4 s of taps and the last burst of 0.35 s.
  EXPECT_GE(tapped, 0.25F * 4.0F - 0.05F);
  // For 4 s of taps the score must lie between 0.95 and 2.175.
  EXPECT_LE(tapped, 0.5F * 4.35F);
  // Waits out the last burst of 0.35 s, so that the fall is measured from a score that is already
  // sinking.
  tw.StepRealSeconds(0.4);
  const float before = Bar().m_CurrentTime;
  tw.StepRealSeconds(2.0);
  const float fall = before - Bar().m_CurrentTime;
  // Idling costs 0.125 to 0.25 a second, so 2 s take between 0.24 and 0.51 with the tolerance.
  EXPECT_GE(fall, 0.125F * 2.0F - 0.01F);
  EXPECT_LE(fall, 0.25F * 2.0F + 0.01F);
  // Long enough from any score allowed above: even the slowest fall takes off 2.5 in 20 s, and the
  // highest score was 2.175.
  tw.StepRealSeconds(20.0);
  EXPECT_EQ(Bar().m_CurrentTime, 0.0F) << "rests at 0, not below";
  EXPECT_EQ(Bar().m_RankText->GetText(), "#50") << "the last rank of the table at a score of 0";
}

TEST_F(RankLadder, TouchesDuringADuelAViewBeforeTheTutorialOrOutsidePlayDoNotCount) {
  for (const Away& c : AwayFromTheBoard(true)) {
    SCOPED_TRACE(c.m_Name);
    // Started from 0, so that a single touch that counted would show as a score above it.
    Bar().m_CurrentTime = 0.0F;
    c.m_Enter();
    Touch();
    // The touch must not even start a burst; the second of tapping below then confirms that the
    // score stays put.
    EXPECT_EQ(Bar().m_TapTimer, 0.0F);
    TapFor(1.0);
    EXPECT_EQ(Bar().m_CurrentTime, 0.0F);
    c.m_Leave();
  }
}

TEST_F(RankLadder, TheScoreIsMappedToTheRankWhoseThresholdLiesJustAboveIt) {
  // The example table: ranks 1 to 10 with trigger times 10 down to 1.
  std::vector<Rank> table;
  // Rank 1 needs the highest time and rank 10 the lowest: rank 7 gets 11 - 7 = 4.
  for (int rank = 1; rank <= 10; ++rank) table.push_back({rank, static_cast<float>(11 - rank), 0.0F});
  Bar().m_Ranks = table;
  struct Case {
    float m_Score;
    int m_Rank;  // 0: every trigger time reached, no candidate
  };
  // The threshold must lie strictly above the score. At 3.5 the nearest one above is 4, rank 7; at
  // exactly 1.0 the threshold 1 counts as reached and 2 is next, rank 9. From 10.0 on nothing lies
  // above and the result is null.
  for (const Case& c :
       {Case{3.5F, 7}, Case{0.0F, 10}, Case{0.99F, 10}, Case{1.0F, 9}, Case{9.5F, 1}, Case{10.0F, 0}, Case{40.0F, 0}}) {
    SCOPED_TRACE(c.m_Score);
    const Rank* candidate = Bar().CandidateFor(c.m_Score);
    EXPECT_EQ(candidate != nullptr ? candidate->m_Rank : 0, c.m_Rank);
  }
}

TEST_F(RankLadder, ARankChangeShowsTheRankPlaysItsFeedbackAndStoresTheScore) {
  std::vector<Rank> table;
  for (int rank = 1; rank <= 10; ++rank) table.push_back({rank, static_cast<float>(11 - rank), 0.0F});
  Bar().m_Ranks = table;
  // Each feedback toggles a marker of its own.
  auto marker = [&](const char* _name) -> Engine::SceneObject& {
    Engine::SceneObject& object = tw.Scenes().FindLoaded("UIScene")->CreateObject(_name);
    auto& feedback = object.AddComponent<Engine::FeedbackSequence>();
    auto& step = feedback.AddStep<Engine::FeedbackSetActive>();
    step.m_TargetObject = &object.CreateChild("Mark");
    // Toggled and compared with the state at the start, so the mark tells that the feedback played
    // whichever state it began in.
    step.m_StateOnPlay = Engine::FeedbackSetActive::State::Toggle;
    (std::string(_name) == "Up" ? Bar().m_RankUpFeedbacks : Bar().m_RankDownFeedbacks) = &feedback;
    return object.GetChild(0);
  };
  Engine::SceneObject& up = marker("Up");
  Engine::SceneObject& down = marker("Down");
  const bool upAtStart = up.IsActiveSelf();
  const bool downAtStart = down.IsActiveSelf();

  Bar().m_CurrentTime = 3.5F;
  tw.StepFrame();
  EXPECT_EQ(Bar().m_RankText->GetText(), "#7");
  EXPECT_EQ(Bar().GetCurrentRank().m_Rank, 7);
  EXPECT_NE(up.IsActiveSelf(), upAtStart) << "from the starting #50 up to #7";
  // The tolerance covers the frame just stepped, in which idling may already have taken about
  // 0.004 off the score.
  EXPECT_NEAR(Data().m_Data.m_CurrentRankTime, 3.5F, 0.01F) << "stored at the change";
  const float stored = Data().m_Data.m_CurrentRankTime;
  // Ten frames of idling cost at most about 0.04, so the score stays above 3 and the rank stays at
  // 7: no change, hence nothing stored.
  tw.StepFrames(10);
  EXPECT_EQ(Data().m_Data.m_CurrentRankTime, stored) << "and only at changes";

  Bar().m_CurrentTime = 0.5F;
  tw.StepFrame();
  EXPECT_EQ(Bar().m_RankText->GetText(), "#10");
  EXPECT_NE(down.IsActiveSelf(), downAtStart);

  Bar().m_CurrentTime = 30.0F;  // beyond every trigger time
  tw.StepFrames(3);
  EXPECT_EQ(Bar().m_RankText->GetText(), "#10") << "no candidate keeps the shown rank";

  // A value unlike the running score of about 30, so that reading it back proves that Setup took
  // it from the save.
  Data().m_Data.m_CurrentRankTime = 4.25F;
  Bar().Setup();
  EXPECT_EQ(Bar().m_CurrentTime, 4.25F) << "the score comes back from the save";
}

TEST_F(RankLadder, RivalCoinsAreThePlayersPlusOrMinusTheOffsetNeverBelowZero) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t m_Coins;
    float m_Offset;
    bool m_LowRank;
    std::int64_t m_Rival;
  };
  // The offset is cut to whole coins first: 250.9 counts as 250, giving 1250 above and 750 below.
  // Sums stop at the largest 64-bit value and differences at 0, a negative offset turns an
  // addition into 1000 - 300 = 700, and not-a-number counts as no offset.
  for (const Case& c : {Case{1000, 250.9F, false, 1250}, Case{1000, 250.9F, true, 750}, Case{100, 250.0F, true, 0},
                        Case{0, 0.0F, true, 0}, Case{kMax - 5, 100.0F, false, kMax}, Case{1000, 1e30F, false, kMax},
                        Case{1000, 1e30F, true, 0}, Case{1000, -300.0F, false, 700},
                        Case{1000, std::numeric_limits<float>::quiet_NaN(), false, 1000}}) {
    SCOPED_TRACE(testing::Message() << c.m_Coins << (c.m_LowRank ? " - " : " + ") << c.m_Offset);
    EXPECT_EQ(UI::RankPanelItem::RivalCoins(c.m_Coins, c.m_Offset, c.m_LowRank), c.m_Rival);
  }
}

TEST_F(RankLadder, ThePanelListsEachRankOnceInOrderWithThePlayerAmongTheTopThreeWhenThere) {
  struct Case {
    int m_Rank;
    std::vector<std::string> m_Ranks;  // of the rows, "" for a hidden one
    std::size_t m_You;
    bool m_Gap;
  };
  // The rows are the top three followed by the player and the neighbours on both sides, without
  // repeats. At rank 4 the neighbour above is already in the top three, so five rows are left; at
  // rank 50 nobody stands below. From 5 on the player is in row 4, and the gap appears once ranks
  // are missing between 3 and the upper neighbour.
  for (const Case& c : {Case{1, {"1", "2", "3", "", "", ""}, 0, false}, Case{2, {"1", "2", "3", "", "", ""}, 1, false},
                        Case{4, {"1", "2", "3", "4", "5", ""}, 3, false},
                        Case{5, {"1", "2", "3", "4", "5", "6"}, 4, false},
                        Case{20, {"1", "2", "3", "19", "20", "21"}, 4, true},
                        Case{50, {"1", "2", "3", "49", "50", ""}, 4, true}}) {
    SCOPED_TRACE(c.m_Rank);
    OpenAt(c.m_Rank);
    ASSERT_TRUE(PanelOpen());
    const std::string hud = Bar().m_RankText->GetText();
    EXPECT_EQ(hud, "#" + std::to_string(c.m_Rank));
    std::set<std::string> names;
    for (std::size_t i = 0; i < UI::RankPanel::kRows; ++i) {
      SCOPED_TRACE(i);
      // An assertion that ends the test, because the rows' texts are read below on the strength of
      // it.
      ASSERT_EQ(RowShown(i), !c.m_Ranks[i].empty());
      if (!RowShown(i)) continue;
      EXPECT_EQ(RowRank(i), c.m_Ranks[i]);
      const bool you = i == c.m_You;
      EXPECT_EQ(Row(i).m_BtnEdit->GetObject().IsActiveSelf(), you);
      EXPECT_EQ(Row(i).m_BtnView->GetObject().IsActiveSelf(), !you) << "every rival's board can be viewed";
      if (!you) EXPECT_TRUE(names.insert(RowName(i)).second) << "every rival named differently";
      const int rank = std::stoi(c.m_Ranks[i]);
      if (you) {
        EXPECT_EQ(RowName(i), "@You");
        EXPECT_EQ(RowMoney(i), 10000);
        EXPECT_EQ(Row(i).m_BG->GetColor(), Content().m_YouColor);
      } else if (rank < c.m_Rank) {
        EXPECT_EQ(RowMoney(i), 10000 + Offset(rank)) << "a rival above has more";
      } else if (rank == c.m_Rank + 1) {
        EXPECT_EQ(RowMoney(i), std::max<std::int64_t>(0, 10000 - Offset(rank))) << "a rival below has less";
      } else {
        // Reached with the player at rank 1 for rank 3. If ranks 2 and 3 had offsets 500 and 400,
        // rank 2 would have 10000 - 500 = 9500 and rank 3 would have 10000 - 1000 + 400 = 9400,
        // which is the difference of the offsets less.
        EXPECT_EQ(RowMoney(i), 10000 - 2 * Offset(c.m_Rank + 1) + Offset(rank)) << "and further down, less again";
      }
      if (!you) {
        EXPECT_EQ(Row(i).m_BG->GetColor(), rank <= 3 ? Content().m_TopColors[rank - 1] : Content().m_AIColor);
      }
      if (i > 0 && RowShown(i - 1)) EXPECT_GE(RowMoney(i - 1), RowMoney(i)) << "coins fall down the ladder";
    }
    EXPECT_EQ(Panel().m_Gap->IsActiveSelf(), c.m_Gap) << "the dots only where ranks are skipped";
    // Shut before the next case, so that each one fills the rows from a fresh opening.
    Panel().Hide();
  }
}

TEST_F(RankLadder, TheRankHoldsWhileThePanelIsOpenAndARenameKeepsTheLadder) {
  OpenAt(20);
  // At rank 20 rows 3, 4 and 5 hold ranks 19, 20 and 21, so these are the names of the two
  // neighbours.
  const std::vector<std::string> before{RowName(3), RowName(5)};
  tw.StepRealSeconds(20.0);  // idling would sink the score below rank 20's threshold
  EXPECT_EQ(Bar().GetCurrentRank().m_Rank, 20);
  EXPECT_EQ(Bar().m_RankText->GetText(), "#20");
  Data().m_Data.m_YouName = "Zed";
  Coins() = 10500;  // the board earned meanwhile
  // The event makes the open panel fill its rows again. Name and coins are set before it, so the
  // one refresh has to pick up both and keep the rivals in order around the new sum.
  Managers::EventManager::TriggerEvent(Zarvo::Events::SaveName, nullptr);
  EXPECT_EQ(RowName(4), "@Zed");
  EXPECT_EQ(RowRank(4), "20");
  EXPECT_EQ(RowRank(3), "19");
  EXPECT_EQ(RowRank(5), "21");
  EXPECT_EQ((std::vector<std::string>{RowName(3), RowName(5)}), before) << "the rivals keep their names";
  EXPECT_GT(RowMoney(3), RowMoney(4));
  EXPECT_GT(RowMoney(4), RowMoney(5));
  Panel().Hide();
  tw.StepRealSeconds(20.0);
  EXPECT_GT(Bar().GetCurrentRank().m_Rank, 20) << "idle play lowers the rank again once it is shut";
}

TEST_F(RankLadder, ARivalBelowWithAnOffsetAboveThePlayersCoinsHasNone) {
  Coins() = 15;
  OpenAt(10);
  // Makes sure of the premise: if the content's offset for rank 11 were 15 or less, a row at 0
  // would prove little.
  ASSERT_GT(Offset(11), 15);
  EXPECT_EQ(RowMoney(5), 0);
  EXPECT_EQ(RowMoney(3), 15 + Offset(9));
}

TEST_F(RankLadder, EveryFillingNamesItsRivalsDifferentlyFromThePool) {
  const std::set<std::string> pool(Content().m_Names.begin(), Content().m_Names.end());
  ASSERT_GE(pool.size(), 30U);
  // Names are drawn at random, so one filling without a repeat could be luck; forty make a repeat
  // likely to show.
  for (int fill = 0; fill < 40; ++fill) {
    OpenAt(20);
    std::set<std::string> names;
    // Row 4 is left out because the player stands there at rank 20. The first character is the "@"
    // in front of the name, which the pool does not have.
    for (std::size_t i : {0U, 1U, 2U, 3U, 5U}) names.insert(RowName(i).substr(1));
    ASSERT_EQ(names.size(), 5U) << "fill " << fill;
    for (const std::string& name : names) EXPECT_TRUE(pool.count(name)) << name;
    Panel().Hide();
  }
}

TEST_F(RankLadder, ASmallPoolIsUsedUpBeforeNamesAreMadeUp) {
  UI::RankPanel& panel = Panel();
  struct Case {
    std::vector<std::string> m_Pool;
    std::size_t m_FromPool;
  };
  // Five names are drawn in each case. A repeated entry counts once, so Ann, Ann, Bob supply two
  // and three are made up. With "Rival2" in the pool, a made-up name must not come out the same as
  // it.
  for (const Case& c :
       {Case{{"Ann", "Bob", "Cy", "Di", "Ed"}, 5}, Case{{"Ann", "Ann", "Bob"}, 2}, Case{{}, 0}, Case{{"Rival2"}, 1}}) {
    SCOPED_TRACE(c.m_Pool.size());
    panel.m_Names = c.m_Pool;
    // Names already handed out are remembered on the panel, so the memory is cleared for each pool
    // to start in full.
    panel.m_UsedNames.clear();
    std::set<std::string> drawn;
    std::size_t fromPool = 0;
    for (int i = 0; i < 5; ++i) {
      const std::string name = panel.GetRandomName();
      EXPECT_TRUE(drawn.insert(name).second) << name << " twice";
      if (std::find(c.m_Pool.begin(), c.m_Pool.end(), name) != c.m_Pool.end()) ++fromPool;
    }
    EXPECT_EQ(fromPool, c.m_FromPool);
  }
}

TEST_F(RankLadder, ANewNameIsKeptOnlyAfterItsVideo) {
  struct Case {
    Outcome m_Outcome;
    std::string m_Name;
  };
  for (const Case& c : {Case{Outcome::Skip, "You"}, Case{Outcome::Fail, "You"}, Case{Outcome::Unavailable, "You"},
                        Case{Outcome::Success, "  Zed the Great "}}) {
    SCOPED_TRACE(static_cast<int>(c.m_Outcome));
    Data().m_Data.m_YouName = "You";
    auto& ads = ScriptAds();
    ads.m_Script = {c.m_Outcome};
    // A new counter in each turn, starting at 0, so the number below covers this turn alone.
    int& saved = Count(Zarvo::Events::SaveName);
    OpenAt(12);
    ASSERT_TRUE(Press("RankEditBtn"));
    auto& names = *Panel().m_EditNamePanel.Get();
    ASSERT_TRUE(names.m_Container->IsActiveSelf());
    Engine::UI::InputField& field = *names.m_InputField.Get();
    EXPECT_EQ(field.GetText(), "You") << "the field starts from the name";
    field.SetText("  Zed the Great ");
    // No video to be had greys the save; one that goes missing after it was offered is the case here.
    if (c.m_Outcome == Outcome::Unavailable)
      names.BtnSave(&field);
    else
      ASSERT_TRUE(Press("SaveNameBtn"));
    ASSERT_EQ(ads.m_Requests.size(), 1U);
    EXPECT_EQ(ads.m_Requests[0].m_Placement, "save_name");
    const bool kept = c.m_Outcome == Outcome::Success;
    EXPECT_EQ(Data().m_Data.m_YouName, c.m_Name) << "as typed, not trimmed";
    // Without a reward the editor stays open, which is why the check after closing the panel
    // matters in those cases.
    EXPECT_EQ(names.m_Container->IsActiveSelf(), !kept);
    EXPECT_EQ(saved, kept ? 1 : 0);
    // At rank 12 the rows are 1, 2, 3, 11, 12 and 13, so row 4 is the player's.
    EXPECT_EQ(RowName(4), "@" + c.m_Name);
    ASSERT_TRUE(Press("RankCloseBtn"));
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(names.m_Container->IsActiveSelf()) << "closing the panel closes the name editor";
  }
}

TEST_F(RankLadder, ThePanelStaysShutWhileABoostIndicatorIsUp) {
  auto& boosts = tw.Scenes().FindLoaded("UIScene")->CreateObject("Boosts").AddComponent<StandInBoosts>();
  UI::GameScreen::Instance()->m_BoostController = &boosts;
  int& shown = Count(Zarvo::Events::RankPanelShow);
  boosts.m_Live = true;
  // The button still takes the press; it is the panel that declines to open, and it raises no
  // event either.
  ASSERT_TRUE(Press("RankBtn"));
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(shown, 0);
  boosts.m_Live = false;
  ASSERT_TRUE(Press("RankBtn"));
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(shown, 1);
}

// The rival view needs a rival's board: the shape board level has one.
struct RankLadderOnShapes : RankLadder {
  // Takes the place of the base SetUp and does not call it, as that one boots another board. The
  // tutorial flag and the coins are therefore set again here, after play has begun.
  void SetUp() override {
    Boot("ShapeBoard_1", false);
    ASSERT_TRUE(InState(State::WaitingPlayerAct));
    ASSERT_TRUE(Press("PlayBtn"));
    ASSERT_TRUE(InState(State::Playing));
    tw.StepFrames(2);
    Data().m_Data.m_isTutorialCompleted = true;
    Coins() = 10000;
  }
};

TEST_F(RankLadderOnShapes, ViewingARivalClosesThePanelAndOpensTheViewWithTheRowsRankAndCoins) {
  // Empty until the event arrives, which lets the test tell "not yet raised" from a rank of any
  // value.
  std::optional<Rank> rank;
  std::int64_t money = -1;
  float offset = -1.0F;
  Managers::EventManager::StartListening(
      Zarvo::Events::ViewModeActive, Managers::EventListener::Of(nullptr, 77, [&](const Managers::EventPayload& _p) {
        if (const auto* r = Managers::GetRecord<Rank>(_p, "_rank")) rank = *r;
        if (const auto* m = Managers::GetValue<std::int64_t>(_p, "_money")) money = *m;
        offset = Managers::GetFloat(_p, "_incomeOffset", -1.0F);
      }));
  OpenAt(20);
  // Noted while the row is showing, to compare with the sum that the event carries later.
  const std::int64_t shownMoney = RowMoney(3);
  ASSERT_TRUE(Press("RankRow3ViewBtn"));
  EXPECT_FALSE(PanelOpen());
  // Checked on both sides of the delay: at 0.3 s nothing may have been raised, at 0.4 s in total
  // the event must be there.
  tw.StepRealSeconds(0.3);
  EXPECT_FALSE(rank.has_value()) << "0.35 s after the panel closes";
  tw.StepRealSeconds(0.1);
  ASSERT_TRUE(rank.has_value());
  EXPECT_EQ(rank->m_Rank, 19);
  EXPECT_EQ(money, shownMoney);
  // The income offset goes by the row, index 3, and not by the rival's rank of 19.
  EXPECT_EQ(offset, Content().m_IncomeOffsets[3]);
  EXPECT_EQ(Level().m_CurrentState, BoardState::View);
  tw.StepFrames(2);
  EXPECT_EQ(UI::ViewScreen::Instance()->m_State, UI::ViewScreen::State::Shown);
  EXPECT_NE(UI::GameScreen::Instance()->m_State, UI::GameScreen::State::Shown);
  ASSERT_TRUE(Press("CloseBtn"));
  EXPECT_EQ(Level().m_CurrentState, BoardState::Clicker);
}

// A rival's view takes the board's place: the panel opens only while the board itself is played
// (not in a duel, a view or an end screen), and a view asked for just before a duel started is
// not opened over it, so the duel is neither left running nor its DUEL button dead.
TEST_F(RankLadder, ThePanelAndTheViewOpenOnlyWhileTheBoardIsPlayed) {
  int& shown = Count(Zarvo::Events::RankPanelShow);
  int& viewed = Count(Zarvo::Events::ViewModeActive);
  Data().m_Data.m_CurrentAILevel = 10;  // an opponent that does not fall at once
  OpenAt(20);
  ASSERT_TRUE(PanelOpen());
  ASSERT_TRUE(Press("RankRow3ViewBtn"));
  // The duel starts within the delay between the press and the event; the wait of 0.5 s then runs
  // past that delay.
  Level().StartDuel();
  tw.StepRealSeconds(0.5);
  EXPECT_EQ(viewed, 0);
  EXPECT_EQ(Level().m_CurrentState, BoardState::Duel);
  EXPECT_NE(UI::ViewScreen::Instance()->m_State, UI::ViewScreen::State::Shown);
  Level().SetState(BoardState::Clicker);  // the match set aside
  // The first opening was already counted, so the counter is cleared before the cases that must
  // not raise it.
  shown = 0;
  for (const Away& c : AwayFromTheBoard(false)) {
    SCOPED_TRACE(c.m_Name);
    c.m_Enter();
    ASSERT_TRUE(Press("RankBtn"));
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(shown, 0);
    c.m_Leave();
  }
}

// The save file's text as the next save would write it.
std::string SaveText() {
  // Filled by the call and not looked at; only the text matters here.
  Engine::Records::Report report;
  return Zarvo::Data::SaveFile::Serialise(Zarvo::Data::PlayerData::Instance()->m_Data, report);
}

// Slot id and gear id of every gear of the board.
std::vector<std::pair<std::string, std::string>> GearsOn(const Zarvo::Game::Map& _map) {
  std::vector<std::pair<std::string, std::string>> gears;
  for (const auto& ref : _map.m_Grid->m_Gears)
    if (const Zarvo::Game::Gear* gear = ref.Get())
      gears.emplace_back(gear->m_PlacedSlot ? gear->m_PlacedSlot->GetObject().GetName() : "", gear->m_Id);
  return gears;
}

TEST_F(RankLadder, ARivalsGearBoardShowsThePacksGearsForItsLevelAndLeavesThePlayersBoardAndSaveAlone) {
  namespace Game = Zarvo::Game;
  Game::Map& map = *Game::MapController::Find()->GetActiveMap();
  const auto board = GearsOn(map);
  ASSERT_FALSE(board.empty());
  OpenAt(20);
  ASSERT_TRUE(Row(3).m_BtnView->GetObject().IsActiveSelf());
  // Taken once the panel is open, so that the comparison at the end covers the visit to the rival
  // and not the opening.
  const std::string save = SaveText();
  ASSERT_TRUE(Press("RankRow3ViewBtn"));
  tw.StepRealSeconds(0.45);
  ASSERT_EQ(Level().m_CurrentState, BoardState::View);
  Game::Map_ViewState* view = map.m_ViewState.Get();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(Managers::LevelManager::GearRivalBoard(), view);
  ASSERT_TRUE(view->GetObject().IsActiveInHierarchy());

  // The pack's gears for the player's total level and the rival's offset, in slot order.
  const int level = map.GetTotalGearLevels() + static_cast<int>(Content().m_IncomeOffsets[3]);
  std::vector<std::string> expected;
  for (const Game::GearTemplate* gear : map.GetGearListForTotalLevel(level)) expected.push_back(gear->GetId());
  ASSERT_GT(expected.size(), 1U);
  std::vector<std::string> shown;
  for (const auto& gear : view->GetGears()) shown.push_back(gear->GetId());
  EXPECT_EQ(shown, expected);
  std::size_t pictures = 0;
  // Adds up the children of all tiles; together with the list of ids this shows that each gear has
  // one picture.
  for (const Game::Map_ViewState::Tile& tile : view->m_Tiles)
    pictures += tile.m_Object->GetChildCount();
  EXPECT_EQ(pictures, expected.size()) << "one gear on each of the first tiles";
  EXPECT_GT(view->GetTotalIncomePerSecond(), 0.0F);

  tw.StepFrames(2);
  EXPECT_EQ(view->m_VCam->GetPriority(), 1) << "the rival's board is on screen";
  EXPECT_EQ(map.m_VCam->GetPriority(), 0);
  const UI::IncomePerSecond* rate = nullptr;
  // Looks for the label set to view mode, as other labels of the same type may be in the world.
  for (const auto* label : tw.World().FindAllOfType<UI::IncomePerSecond>())
    if (label->m_ViewMode) rate = label;
  ASSERT_NE(rate, nullptr);
  EXPECT_NE(rate->m_Text->GetText(), "0.0/s");
  EXPECT_NEAR(rate->m_CurrentIncome, view->GetTotalIncomePerSecond(), 0.05F);
  // The player's own board goes on turning behind the view and pays its own; the rival's pays nothing.
  const std::int64_t coins = Coins();
  constexpr double kSeconds = 3.0;
  tw.StepRealSeconds(kSeconds);
  // An upper bound, since gears pay in whole turns: the rate times 3 s, plus one more payment of
  // every gear for turns that finish just inside the time. At 10 a second and 4 a round that would
  // be at most 34.
  EXPECT_LE(static_cast<double>(Coins() - coins), map.GetTotalIncomePerSecond() * kSeconds + map.GetTotalGearIncomes());
  ASSERT_TRUE(Press("CloseBtn"));
  // The player's board went on earning during the view, so the coins are set back before the two
  // save texts are compared.
  Coins() = coins;
  EXPECT_EQ(SaveText(), save) << "viewing a rival changes nothing else the save holds";
  tw.StepFrames(2);
  EXPECT_EQ(Level().m_CurrentState, BoardState::Clicker);
  EXPECT_FALSE(view->GetObject().IsActiveInHierarchy());
  EXPECT_EQ(map.m_VCam->GetPriority(), 1) << "back on the player's board";
  EXPECT_EQ(GearsOn(map), board);
}

// Here "_rank" carries a plain 3 and not a Rank record. The event must then be ignored, since
// there is no rival to show, and the board stays in play.
TEST_F(RankLadder, AViewEventWithoutARivalsRankLeavesTheBoardAsItIs) {
  Managers::EventManager::TriggerEvent(Zarvo::Events::ViewModeActive,
                                       Managers::MakePayload({{"_money", std::int64_t{5}}, {"_rank", 3}}));
  EXPECT_EQ(Level().m_CurrentState, BoardState::Clicker);
}

}  // namespace

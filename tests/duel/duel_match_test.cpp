/*
 * Plays whole duels in the booted game, from the board's gears through the countdown and the fight
 * to the reward, the saved progress and the analytics. A test sets the board, then the opponent's
 * percent or stored level, and starts the duel through the LevelManager, which has the
 * DuelController build both armies. It then ends the match by wiping a side, by calling Win or
 * Fail, or by letting physics decide. The saved opponent level and index are shared by successive
 * matches in one test, so tests that loop over cases put them back where it matters.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/spline/spline_follower.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/duel/duel_rules.h"
#include "game/ui/duel_button.h"
#include "game/ui/duel_screen.h"
#include "game/ui/failed_screen.h"
#include "game/ui/game_screen.h"
#include "tests/duel/duel_fixture.h"

using Zarvo::Testing::DuelFixture;
using BoardState = Zarvo::Managers::LevelManager::State;
namespace Game = Zarvo::Game;
namespace UI = Zarvo::UI;

namespace {

// Adds nothing to DuelFixture but the suite's name; the fixture's SetUp has already started the
// first level when a test begins.
struct DuelMatch : DuelFixture {};

// Asks for both the state and an active content root, so a screen whose state and visibility
// disagree counts as not shown.
template <class S>
bool Shown(S& _screen) {
  return _screen.m_State == S::State::Shown && _screen.GetContentRoot()->IsActiveSelf();
}

}  // namespace

TEST_F(DuelMatch, TheOpponentsArmyIsThePercentOfTheBoardsLevelsPickedGreedilyFromThePack) {
  struct Case {
    int m_Percent;
    int m_Target;
  };
  // Levels 1 to 8 and 4 again: 40.
  for (const Case c : {Case{75, 30}, Case{33, 13}, Case{50, 20}}) {
    // The percent is taken in whole numbers: 33 percent of 40 is 13.2 and gives 13.
    SCOPED_TRACE(std::to_string(c.m_Percent) + "%");
    SetBoard({1, 2, 3, 4, 5, 6, 7, 8, 4});
    ASSERT_EQ(ActiveMap().GetTotalGearLevels(), 40);
    SetPercent(c.m_Percent);
    // Any negative stored level has to be drawn anew, not just -1; without this reset the second
    // case would reuse the 30 saved by the first.
    Data().m_Data.m_CurrentAILevel = c.m_Percent == 50 ? -7 : -1;  // a damaged save reads as not drawn
    // A start is ignored while a match is running, so the flag is cleared before each case.
    Duel().m_inMatch = false;
    Level().StartDuel();
    EXPECT_EQ(Data().m_Data.m_CurrentAILevel, c.m_Target);
    EXPECT_EQ(AI().GetTotalLevel(), c.m_Target);
    // The player's army copies the board gear by gear, in slot order.
    EXPECT_EQ(Levels(You()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 4}));
    Duel().DuelEnd();
  }
}

TEST_F(DuelMatch, AStoredOpponentLevelIsBuiltByTheGreedyPick) {
  SetBoard({5});
  // A stored level is used as it stands: the army is built to 12 although the board adds up to
  // only 5.
  Data().m_Data.m_CurrentAILevel = 12;
  StartDuel();
  // 1 + 2 + 3 + 4; 5 does not fit the 2 left, 1 does; 2 does not fit the 1 left, 1 does.
  EXPECT_EQ(Levels(AI()), (std::vector<int>{1, 2, 3, 4, 1, 1}));
  EXPECT_EQ(Data().m_Data.m_CurrentAILevel, 12);
  EXPECT_EQ(Level().m_CurrentState, BoardState::Duel);
  EXPECT_EQ(AI().m_NameText->GetText(), "Rusty");
  EXPECT_EQ(You().m_NameText->GetText(), "You");
}

TEST_F(DuelMatch, TheStartCountsDownInGameTimeAnnouncesItselfAndIsReported) {
  SetBoard({5, 2});
  StartDuel();
  EXPECT_TRUE(Shown(*UI::DuelScreen::Instance()));
  EXPECT_FALSE(Shown(*UI::GameScreen::Instance()));
  EXPECT_TRUE(Duel().m_Canvas->IsActiveSelf());
  EXPECT_EQ(Duel().m_CounterText->GetText(), "3");
  EXPECT_FALSE(You().m_isActive);
  // The steps 3, 2, 1 and Go! take a second each: at 1.05 s the text reads 2, at 3.05 s it reads
  // Go! and neither side may fight yet.
  tw.StepSeconds(1.05);
  EXPECT_EQ(Duel().m_CounterText->GetText(), "2");
  tw.StepSeconds(2.0);
  EXPECT_EQ(Duel().m_CounterText->GetText(), "Go!");
  EXPECT_FALSE(AI().m_isActive);
  PastCountdown();
  EXPECT_TRUE(AI().m_isActive);
  EXPECT_FALSE(Duel().m_Canvas->IsActiveSelf());
  // The match timer runs during the countdown too, so it is already near 4 when the fight begins.
  EXPECT_GT(Duel().m_Timer, 3.9F);
  const auto starts = Analytics("event", "duel_start");
  ASSERT_EQ(starts.size(), 1U);
  EXPECT_EQ(starts[0]["parameters"].value("entries_count", 0), 1);
  EXPECT_EQ(starts[0].value("level", 0), 1);
}

TEST_F(DuelMatch, PressingTheButtonAgainDuringAMatchStartsNothing) {
  SetBoard({5, 3});
  StartDuel();
  PastCountdown();
  Game::Shape_Duel* first = You().m_DuelShapes.front().Get();
  Level().StartDuel();
  Duel().DuelStart();
  EXPECT_EQ(Data().m_Data.m_DuelStartCount, 1);
  // The same shape object at the front shows that the army was not built a second time.
  EXPECT_EQ(You().m_DuelShapes.front().Get(), first);
  EXPECT_TRUE(You().m_isActive);
}

TEST_F(DuelMatch, WinAndLossPayTheTimeTimesTheMultiplierTimesATenthOfTheIncome) {
  struct Case {
    bool m_Won;
    std::int64_t m_Coins;
    State m_State;
    int m_Index;
    int m_AILevel;
    const char* m_Event;
  };
  // The reward is time x multiplier x income / 10: 60 x 2 x 50 / 10 = 600 for a win and 60 x 1 x
  // 50 / 10 = 300 for a loss. A win moves to the next opponent and clears the stored level to -1;
  // a loss keeps both.
  for (const Case c :
       {Case{true, 600, State::Completed, 1, -1, "duel_win"}, Case{false, 300, State::Failed, 0, 4, "duel_fail"}}) {
    SCOPED_TRACE(c.m_Event);
    if (!c.m_Won) {
      // The next level, played again.
      PlayAgain("RewardCollectBtn");
      // The win moved the index to 1. Back at 0, it can show that a loss leaves it alone.
      Data().m_Data.m_CurrentAIIndex = 0;
    }
    SetBoard({5});
    StartDuel();
    Data().m_Data.m_CurrentAILevel = 4;
    // Set after StartDuel, which steps a frame that the timer would count. Calling Win or Fail
    // directly, with no further step, keeps the time at exactly 60.
    Duel().m_Timer = 60.0F;
    Duel().m_TotalIncomeYou = 50.0F;
    c.m_Won ? Duel().Win() : Duel().Fail();
    EXPECT_EQ(InLevelCoins(), c.m_Coins);
    EXPECT_EQ(Game().m_State, c.m_State);
    EXPECT_EQ(Data().m_Data.m_CurrentAIIndex, c.m_Index);
    EXPECT_EQ(Data().m_Data.m_CurrentAILevel, c.m_AILevel);
    EXPECT_FALSE(Duel().m_inMatch);
    EXPECT_FALSE(Shown(*UI::DuelScreen::Instance()));
    EXPECT_EQ(Analytics("event", c.m_Event).size(), 1U);
    ASSERT_TRUE(InState(c.m_State == State::Completed ? State::Completed : State::Failed, 30));
  }
}

// A match whose board has left the duel (a rival's view, the idle board) cannot end: its result
// has none of the end's consequences either, not half of them.
TEST_F(DuelMatch, AnEndTheBoardStateRefusesChangesNothing) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    SetBoard({5});
    StartDuel();
    Data().m_Data.m_CurrentAILevel = 4;
    // A nonzero amount, so that a payout and a reset to zero would both be noticed.
    InLevelCoins() = 7;
    Duel().m_Timer = 60.0F;
    Duel().m_TotalIncomeYou = 50.0F;
    Level().SetState(BoardState::View);
    won ? Duel().Win() : Duel().Fail();
    EXPECT_EQ(Data().m_Data.m_CurrentAIIndex, 0);
    EXPECT_EQ(Data().m_Data.m_CurrentAILevel, 4);
    EXPECT_EQ(InLevelCoins(), 7);
    EXPECT_EQ(Data().GetLevelResult(), Zarvo::Data::Local::GameData::LevelResult::None);
    EXPECT_EQ(Game().m_State, State::Playing);
    EXPECT_TRUE(Analytics("event", won ? "duel_win" : "duel_fail").empty());
    EXPECT_TRUE(Duel().m_inMatch) << "still the match to end";
    // Puts the board back into the duel so that the match can be closed, then returns to the
    // clicker for the second round.
    Level().SetState(BoardState::Duel);
    Duel().DuelEnd();
    Level().StartClicker();
  }
}

TEST_F(DuelMatch, ALevelThreeShapeFiresThreeBulletsAPassAndIsGoneAfterThreeHits) {
  SetBoard({3});
  StartDuel();
  PastCountdown();
  Game::Shape_Duel& shape = *You().m_DuelShapes.front().Get();
  // Bullets may already be in the air after the countdown, so the shots are counted as a
  // difference.
  const int before = Bullets();
  ASSERT_NE(shape.m_SplineFollower.Get(), nullptr);
  You().Shoot(*shape.m_SplineFollower.Get());
  EXPECT_EQ(Bullets() - before, 3);
  for (int expected : {2, 1}) {
    shape.Hit();
    EXPECT_EQ(shape.GetLevel(), expected);
  }
  shape.Hit();
  EXPECT_FALSE(shape.IsLive());
  tw.StepFrames(2);  // destroyed at the end of a frame, out of the list at the next
  EXPECT_TRUE(You().m_DuelShapes.empty());
}

TEST_F(DuelMatch, BulletsFlyForTwoSecondsAndSpendThemselvesOnTheFirstEnemyShapeOnly) {
  SetBoard({5, 5});
  // A target of 6 is picked as levels 1, 2 and 3, which gives the opponent the two shapes needed
  // below.
  Data().m_Data.m_CurrentAILevel = 6;
  StartDuel();
  PastCountdown();
  You().Shoot(*You().m_DuelShapes.front()->m_SplineFollower.Get());
  std::vector<Game::Bullet*> bullets = tw.World().FindAllOfType<Game::Bullet>();
  ASSERT_FALSE(bullets.empty());
  Game::Bullet& bullet = *bullets.front();
  Game::Shape_Duel& a = *AI().m_DuelShapes[0].Get();
  Game::Shape_Duel& b = *AI().m_DuelShapes[1].Get();
  Game::Shape_Duel& own = *You().m_DuelShapes[1].Get();
  // Read just before the hits, so the checks hold whatever the fight has done to these shapes so
  // far.
  const int levelA = a.GetLevel();
  const int levelB = b.GetLevel();
  // Its own side's shape, then two enemies touched in one physics step.
  bullet.OnTriggerEnter(*own.GetObject().GetComponent<Engine::Collider>());
  EXPECT_FALSE(bullet.IsSpent());
  EXPECT_EQ(own.GetLevel(), 5);
  bullet.OnTriggerEnter(*a.GetObject().GetComponent<Engine::Collider>());
  bullet.OnTriggerEnter(*b.GetObject().GetComponent<Engine::Collider>());
  EXPECT_TRUE(bullet.IsSpent());
  EXPECT_EQ(a.GetLevel(), levelA - 1);
  EXPECT_EQ(b.GetLevel(), levelB);
  // Just past the two-second lifetime. Other bullets may be flying by then, so the loop looks for
  // this one by address and does not dereference it.
  tw.StepSeconds(2.1);
  EXPECT_EQ(Bullets(), static_cast<int>(tw.World().FindAllOfType<Game::Bullet>().size()));
  for (Game::Bullet* left : tw.World().FindAllOfType<Game::Bullet>()) EXPECT_NE(left, &bullet);
}

TEST_F(DuelMatch, ATouchGivesThePlayersArmyOneSecondAtDoubleSpeedTheOpponentAlwaysHasIt) {
  SetBoard({5, 2});
  StartDuel();
  PastCountdown();
  tw.StepFrames(2);
  // Reads the speed the first shape really moves at on its track, not the side's own setting.
  auto speed = [](const Game::BaseDuelPlayer& _side) { return _side.m_DuelShapes.front()->m_SplineFollower->m_Speed; };
  const float base = You().m_BaseSpeed;
  EXPECT_FLOAT_EQ(speed(You()), base);
  EXPECT_FLOAT_EQ(speed(AI()), AI().m_BaseSpeed * 2.0F);
  Touch({270.0F, 480.0F});
  tw.StepFrames(2);
  EXPECT_FLOAT_EQ(speed(You()), base * 2.0F);
  // The speed-up is timed in real seconds: still on after 0.8, over after 1.1.
  tw.StepRealSeconds(0.8);
  EXPECT_FLOAT_EQ(speed(You()), base * 2.0F);
  tw.StepRealSeconds(0.3);
  EXPECT_FLOAT_EQ(speed(You()), base);
  EXPECT_FLOAT_EQ(speed(AI()), AI().m_BaseSpeed * 2.0F);
}

TEST_F(DuelMatch, NoGearsLosesAndATargetOfZeroWinsAtTheNextUpdateEvenInTheCountdown) {
  struct Case {
    std::vector<int> m_Board;
    int m_StoredAILevel;
    State m_State;
  };
  // An empty board leaves the player without shapes, while the stored 5 still gives the opponent
  // an army. In the second case 80 percent of 1 is cut down to 0, so it is the opponent who has
  // none.
  for (const Case& c : {Case{{}, 5, State::Failed}, Case{{1}, -1, State::Completed}}) {
    SCOPED_TRACE(c.m_Board.empty() ? "no gears" : "a target of 0");
    if (c.m_State == State::Completed) {
      PlayAgain("RestartBtn");
    }
    SetBoard(c.m_Board);
    SetPercent(80);
    Data().m_Data.m_CurrentAILevel = c.m_StoredAILevel;
    // Called on the level itself because the fixture's StartDuel also steps a frame, and that
    // frame would end the match before the flag could be checked.
    Level().StartDuel();
    EXPECT_TRUE(Duel().m_inMatch);
    tw.StepFrames(1);
    EXPECT_EQ(Game().m_State, c.m_State);
    // Under a second on the timer means that the countdown was still running.
    EXPECT_LT(Duel().m_Timer, 1.0F);
  }
}

TEST_F(DuelMatch, ALostDuelRevivedKeepsTheOpponentsWoundsAndSumsTheMatchTime) {
  ScriptAds();
  SetBoard({5, 4});
  Data().m_Data.m_CurrentAILevel = 9;
  StartDuel();
  PastCountdown();
  Engine::Ref<Game::Shape_Duel> wounded;
  // Ends up with the last shape of level 2 or more, which is still alive after one hit.
  for (const auto& shape : AI().m_DuelShapes)
    if (shape->GetLevel() >= 2) wounded = shape;
  ASSERT_TRUE(wounded);
  const int woundedLevel = wounded->GetLevel() - 1;
  wounded->Hit();
  const std::vector<int> opponent = Levels(AI());
  tw.StepSeconds(1.0);
  Wipe(You());
  ASSERT_TRUE(InState(State::Failed, 30));
  // Time and income at the moment of the loss, to compare with the totals after the revive.
  const float firstPart = Duel().m_Timer;
  const float income = Duel().m_TotalIncomeYou;
  ASSERT_TRUE(tw.StepUntil([&] { return Press("ReturnBtn"); }, 400));
  int playStarts = 0;
  Zarvo::Managers::EventListener listener =
      Zarvo::Managers::EventListener::Of(nullptr, 1, [&](const Zarvo::Managers::EventPayload&) { ++playStarts; });
  Zarvo::Managers::EventManager::StartListening(Zarvo::Events::PlayStart, listener);
  ASSERT_TRUE(tw.StepUntil([&] { return Duel().m_inMatch; }, 120));
  tw.StepSeconds(0.5);
  // The callback holds a reference to the local counter, so it has to be removed before the test
  // returns.
  Zarvo::Managers::EventManager::StopListening(Zarvo::Events::PlayStart, listener);
  EXPECT_EQ(playStarts, 1);
  // The duel comes back, not the board.
  EXPECT_TRUE(Shown(*UI::DuelScreen::Instance()));
  EXPECT_FALSE(Shown(*UI::GameScreen::Instance()));
  EXPECT_EQ(Level().m_CurrentState, BoardState::Duel);
  EXPECT_EQ(Levels(AI()), opponent);
  // The Ref still being set means the opponent's shape survived the revive as the same object,
  // wound included, while the player's army is back at full strength.
  ASSERT_TRUE(wounded);
  EXPECT_EQ(wounded->GetLevel(), woundedLevel);
  EXPECT_EQ(Levels(You()), (std::vector<int>{5, 4}));
  EXPECT_EQ(Data().m_Data.m_CurrentAILevel, 9);
  PastCountdown();
  Wipe(AI());
  ASSERT_TRUE(InState(State::Completed, 30));
  // The second countdown alone adds about 4 seconds, so the timer went on from the first part
  // instead of starting over. The income stays as it was, although the player's army came back.
  EXPECT_GT(Duel().m_Timer, firstPart + 4.0F);
  EXPECT_FLOAT_EQ(Duel().m_TotalIncomeYou, income);
  EXPECT_EQ(InLevelCoins(), Game::DuelRules::Reward(Duel().m_Timer, 2.0F, income));
  EXPECT_EQ(Data().m_Data.m_CurrentAILevel, -1);
}

TEST_F(DuelMatch, TheOpponentsLevelIsKeptThroughALossAndARestartAndDrawnAnewAfterAWin) {
  SetBoard({5, 5});
  SetPercent(100);
  StartDuel();
  EXPECT_EQ(Data().m_Data.m_CurrentAILevel, 10);
  PastCountdown();
  Wipe(You());
  ASSERT_TRUE(InState(State::Failed, 30));
  PlayAgain("RestartBtn");
  EXPECT_EQ(Level().m_CurrentState, BoardState::Clicker);
  // Twice the board of the first try: 100 percent would now be 20, but the lost match's 10 is
  // still stored and must be used.
  SetBoard({5, 5, 5, 5});
  StartDuel();
  EXPECT_EQ(Data().m_Data.m_CurrentAILevel, 10);
  EXPECT_EQ(AI().GetTotalLevel(), 10);
  PastCountdown();
  Wipe(AI());
  ASSERT_TRUE(InState(State::Completed, 30));
  EXPECT_EQ(Data().m_Data.m_CurrentAILevel, -1);
  EXPECT_EQ(Data().m_Data.m_CurrentAIIndex, 1);
}

TEST_F(DuelMatch, AReviveAfterAFailureOutsideTheDuelOnlyResumesPlay) {
  ScriptAds();
  int returns = 0;
  Zarvo::Managers::EventListener listener =
      Zarvo::Managers::EventListener::Of(nullptr, 2, [&](const Zarvo::Managers::EventPayload&) { ++returns; });
  Zarvo::Managers::EventManager::StartListening(Zarvo::Events::DuelReturn, listener);
  // Fails the level without a duel having been started, so the revive has no match to bring back.
  Game().FinishLevel();
  Game().FailLevel();
  ASSERT_TRUE(tw.StepUntil([&] { return Press("ReturnBtn"); }, 400));
  ASSERT_TRUE(InState(State::Playing, 120));
  tw.StepSeconds(0.5);
  // Also called directly: without a match to return to, it must change nothing.
  Duel().DuelReturn();
  Zarvo::Managers::EventManager::StopListening(Zarvo::Events::DuelReturn, listener);
  EXPECT_EQ(returns, 0);
  EXPECT_FALSE(Duel().m_inMatch);
  EXPECT_EQ(Level().m_CurrentState, BoardState::Clicker);
  EXPECT_TRUE(Shown(*UI::GameScreen::Instance()));
}

TEST_F(DuelMatch, TheLadderMeetsTheHardestOpponentPastItsEndAndAMissingRemoteEntryPlaysEven) {
  SetBoard({5, 5});
  Data().m_Data.m_CurrentAIIndex = 99;
  auto& entries = Zarvo::Data::RemoteVariables::Instance()->m_DuelAIRemoteDatas.m_Data;
  // Takes away the remote entry of the opponent that index 99 leads to. The percent falls back to
  // 100, so a board of 5 + 5 gives a target of 10.
  std::erase_if(entries, [](const auto& _e) { return _e.m_Difficulty == 3; });
  StartDuel();
  EXPECT_EQ(AI().m_NameText->GetText(), "Overdrive");
  EXPECT_EQ(Data().m_Data.m_CurrentAILevel, 10);
  EXPECT_EQ(tw.Log().Count("No remote DuelAI entry for difficulty 3"), 1);
  PastCountdown();
  Wipe(AI());
  ASSERT_TRUE(InState(State::Completed, 30));
  // The 99 was brought down to the last index, 7, before the win added one. The saved 8 then again
  // means opponent 7.
  EXPECT_EQ(Data().m_Data.m_CurrentAIIndex, 8);
  EXPECT_EQ(Duel().CurrentOpponentIndex(), 7);
  EXPECT_EQ(Duel().OpponentPercent(Duel().m_DuelAIDatas[7].get()), 100);
  // OpponentPercent has just looked for the missing entry again, yet the log still holds a single
  // message.
  EXPECT_EQ(tw.Log().Count("No remote DuelAI entry for difficulty 3"), 1);
}

TEST_F(DuelMatch, TheButtonOpensAtTheUnlockLevelAndStepsAsideDuringASpeedBoost) {
  Zarvo::Data::RemoteVariables::Instance()->m_Parameters.m_DuelBtnMinUnlockIndex = 5;  // whatever the content ships
  auto& button = *tw.World().FindFirstOfType<UI::DuelButton>();
  struct Case {
    std::vector<int> m_Board;
    bool m_Open;
  };
  // The highest single gear decides, not the sum: 4, 4 and 3 add up to 11 and stay locked, while 1
  // and 5 open the button.
  for (const Case& c : {Case{{4, 4, 3}, false}, Case{{1, 5}, true}, Case{{}, false}}) {
    SCOPED_TRACE(c.m_Open ? "open" : "locked");
    SetBoard(c.m_Board);
    tw.StepFrames(2);
    EXPECT_EQ(button.m_LevelText->GetText(), "LEVEL 5");
    EXPECT_EQ(button.m_States[0]->IsActiveSelf(), !c.m_Open);
    EXPECT_EQ(button.m_States[1]->IsActiveSelf(), c.m_Open);
    EXPECT_EQ(button.m_Button->IsInteractable(), c.m_Open);
    EXPECT_EQ(Press("DuelBtn"), c.m_Open);
    if (c.m_Open) {
      EXPECT_EQ(Level().m_CurrentState, BoardState::Duel);
      // Undoes the press, so that the next case finds the idle board and the game screen with its
      // button.
      Duel().DuelEnd();
      Level().StartClicker();
      UI::GameScreen::Instance()->Show();
    }
  }
  // A speed boost hides the button's container, and the end of the boost brings it back.
  Zarvo::Managers::EventManager::TriggerEvent(Zarvo::Events::BoostActive_Speed, {});
  EXPECT_FALSE(button.m_Container->IsActiveSelf());
  Zarvo::Managers::EventManager::TriggerEvent(Zarvo::Events::BoostDeActive_Speed, {});
  EXPECT_TRUE(button.m_Container->IsActiveSelf());
}

TEST_F(DuelMatch, AMatchIsPlayedOutByThePhysicsUntilOneArmyIsGone) {
  struct Case {
    int m_Percent;
    bool m_Tapping;
    State m_End;
  };
  // A half army that the player speeds up is beaten; a double one left alone wins.
  for (const Case c : {Case{50, true, State::Completed}, Case{200, false, State::Failed}}) {
    SCOPED_TRACE(c.m_Tapping ? "tapping" : "not tapping");
    if (c.m_End == State::Failed) PlayAgain("RewardCollectBtn");
    SetBoard({5, 4, 3, 3, 2, 1});
    // The board adds up to 18, so the opponent's target is 9 at 50 percent and 36 at 200 percent.
    SetPercent(c.m_Percent);
    Data().m_Data.m_CurrentAILevel = -1;
    StartDuel();
    const int opponentStart = AI().GetTotalLevel();
    const int playerStart = You().GetTotalLevel();
    int frames = 0;
    ASSERT_TRUE(tw.StepUntil(
        [&] {
          // A tap every 30 frames, well inside the second that a speed-up lasts, so the player's
          // army stays fast.
          if (c.m_Tapping && ++frames % 30 == 0) Touch({270.0F, 480.0F});
          return Game().m_State != State::Playing;
        },
        60 * 120));
    EXPECT_EQ(Game().m_State, c.m_End);
    const bool won = c.m_End == State::Completed;
    EXPECT_EQ(won ? AI().GetTotalLevel() : You().GetTotalLevel(), 0);
    // The winner may have lost levels or none at all; the + 1 turns the strict comparison into "no
    // more than at the start".
    EXPECT_LT(won ? You().GetTotalLevel() : AI().GetTotalLevel(), won ? playerStart + 1 : opponentStart + 1);
    EXPECT_GT(Duel().m_Timer, 4.0F);
    EXPECT_EQ(InLevelCoins(), Game::DuelRules::Reward(Duel().m_Timer, won ? 2.0F : 1.0F, Duel().m_TotalIncomeYou));
    EXPECT_GT(InLevelCoins(), 0);
    EXPECT_EQ(Analytics("event", won ? "duel_win" : "duel_fail").size(), 1U);
    tw.StepSeconds(1.5);  // the end state's start delay
    EXPECT_EQ(Zarvo::Testing::LinesOfKind(Analytics(), won ? "level_completed" : "level_failed").size(), 1U);
  }
}

TEST_F(DuelMatch, ATargetBeyondThePacksTotalGetsOneOfEachGear) {
  SetBoard({1, 2, 3, 4, 5, 6, 7, 8, 4});
  SetPercent(100000);  // the highest the remote section accepts: 40 000 levels
  SetArmyRepeatsPack(false);
  StartDuel();
  // What is saved is the target, not the 210 levels the army really reaches.
  EXPECT_EQ(Data().m_Data.m_CurrentAILevel, 40000);
  // Every gear of the pack fits, so the pick never restarts: one of each, 210 levels.
  EXPECT_EQ(AI().m_DuelShapes.size(), 20U);
  EXPECT_EQ(AI().GetTotalLevel(), 210);
}

TEST_F(DuelMatch, ExtraLevelsAddToThePercentAndARepeatedPickMakesTheArmyUpToItsTarget) {
  struct Case {
    int m_Percent, m_Extra;
    bool m_Repeats;
    int m_Target, m_Army;
    std::size_t m_Shapes;
  };
  // The board's levels add up to 40. One pick of the pack (levels 1 to 20) holds at most 210.
  for (const Case c : {Case{100, 9, false, 49, 49, 12}, Case{100, 9, true, 49, 49, 12},
                       Case{750, 0, false, 300, 210, 20}, Case{750, 0, true, 300, 300, 38},
                       Case{100000, 0, true, 40000, -1, Zarvo::Game::DuelController::kMaxArmyShapes}}) {
    SCOPED_TRACE(std::to_string(c.m_Percent) + "% + " + std::to_string(c.m_Extra) + (c.m_Repeats ? " repeated" : ""));
    SetBoard({1, 2, 3, 4, 5, 6, 7, 8, 4});
    SetPercent(c.m_Percent, c.m_Extra);
    SetArmyRepeatsPack(c.m_Repeats);
    Data().m_Data.m_CurrentAILevel = -1;
    Duel().m_inMatch = false;
    Level().StartDuel();
    EXPECT_EQ(Data().m_Data.m_CurrentAILevel, c.m_Target);
    // A target far past the pack stops at the most shapes an arena takes.
    if (c.m_Army >= 0) {
      EXPECT_EQ(AI().GetTotalLevel(), c.m_Army);
    }
    EXPECT_EQ(AI().m_DuelShapes.size(), c.m_Shapes);
    Duel().DuelEnd();
  }
}

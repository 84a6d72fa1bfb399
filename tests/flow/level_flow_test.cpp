/*
 * Runs the booted game through its level loop and checks which states start, in what order, and
 * what becomes of the coins, the saved level index and the analytics. The fixture boots the game,
 * attaches a listener to the boot scene and waits for play before each test body. The tests that
 * need a won or lost duel set the game state directly, step frames until the matching start event
 * is heard, and then make the calls that lead on. The list of heard events is shared by these
 * steps and grows through a test, so waits look at its last entry.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/event_manager.h"
#include "game/core/level_loop_state_db.h"
#include "game/data/local_publisher.h"
#include "game/data/player_data.h"
#include "game/flow/actions/action_return_duel.h"
#include "game/flow/level_manager.h"
#include "game/flow/performance_manager.h"
#include "game/ui/level_bar.h"
#include "tests/flow/boot_fixture.h"

using State = Zarvo::Managers::GameManager::State;
using Zarvo::Managers::EventListener;
using Zarvo::Managers::EventManager;
using Zarvo::Managers::EventPayload;
using Zarvo::Testing::BootFixture;

namespace {

// Notes every level-loop start event it hears.
class StartEvents : public Engine::Component {
 public:
  // In the order heard and not cleared between levels, so the last entry is the state that started
  // most recently.
  std::vector<std::string> m_Names;
  void Listen() {
    std::uintptr_t id = 0;
    for (const char* state : {"LevelClear", "LevelSetup", "WaitTapToPlay", "WaitPlayerAct", "Play", "Finish",
                              "LevelComplete", "LevelFail", "NextLevel", "ReturnDuel"}) {
      const std::string name = std::string(state) + "Start";
      // Each listener has this component as its owner and an id of its own, counting from 1. The
      // captured state points at a string literal, so it stays valid after the loop ends.
      EventManager::StartListening(name, EventListener::Of(this, ++id, [this, state](const EventPayload&) {
        m_Names.emplace_back(state);
      }));
    }
  }
};

struct FlowFixture : BootFixture {
  // Not owned: the component belongs to the object created in the boot scene.
  StartEvents* events = nullptr;
  void SetUp() override {
    Boot();
    // The boot scene has to be loaded before it is looked up, as the result is used unchecked. The
    // listener must still come early enough to hear the first LevelClear, with which the expected
    // list begins.
    tw.StepFrame();
    events = &tw.World().GetScenes().FindLoaded("BootScene")->CreateObject("Events").AddComponent<StartEvents>();
    events->Listen();
    ASSERT_TRUE(InState(State::Playing));
  }
  Zarvo::Data::PlayerData& Data() { return *Zarvo::Data::PlayerData::Instance(); }
  std::int64_t Coins() { return Data().m_Data.m_Currencies.m_Coin.m_Value; }
  std::int64_t InLevelCoins() { return Data().m_Data.m_InGameCurrencies.m_Coin.m_Value; }
  Zarvo::LevelLoop::ActionReturnDuel& ReturnAction() {
    auto* state = Zarvo::LevelLoop::LevelLoopStateDB::Instance()->GetItem("ReturnDuel");
    // The returned reference outlives the temporary shared pointer because the state's own
    // m_Action keeps the action alive.
    return *std::dynamic_pointer_cast<Zarvo::LevelLoop::ActionReturnDuel>(state->m_Action);
  }
  int CountAnalytics(const std::string& _fragment) {
    // Events still in the buffer would be missing from the file that is read next.
    Zarvo::Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    const std::string text = ReadData("analytics.jsonl");
    int n = 0;
    for (std::size_t at = text.find(_fragment); at != std::string::npos; at = text.find(_fragment, at + 1)) ++n;
    return n;
  }
};

}  // namespace

TEST_F(FlowFixture, FirstLevelPassesTapToPlayLaterLevelsWaitForThePlayer) {
  EXPECT_EQ(events->m_Names,
            (std::vector<std::string>{"LevelClear", "LevelSetup", "WaitTapToPlay", "WaitPlayerAct", "Play"}));
  Game().m_State = State::Completed;  // a won duel
  ASSERT_TRUE(tw.StepUntil([&] { return events->m_Names.back() == "LevelComplete"; }));
  EXPECT_EQ(Game().m_State, State::Completed);
  Data().IncreaseInGameCoin(40, "test");
  // Read after the 40 coins went into the in-level purse, so the later rise of exactly 40 shows
  // that they were not in the total yet and were added once.
  const std::int64_t coins = Coins();
  Game().NextLevel();
  ASSERT_TRUE(InState(State::Playing));
  EXPECT_EQ(Zarvo::Managers::GameManager::SavedLevelIndex(), 1);
  EXPECT_EQ(Coins(), coins + 40);  // the level's coins were banked once
  // The second round goes from LevelSetup straight to WaitPlayerAct: the tap-to-play state belongs
  // to the first level.
  EXPECT_EQ(events->m_Names,
            (std::vector<std::string>{"LevelClear", "LevelSetup", "WaitTapToPlay", "WaitPlayerAct", "Play", "Finish",
                                      "LevelComplete", "NextLevel", "LevelClear", "LevelSetup", "WaitPlayerAct",
                                      "Play"}));
  EXPECT_EQ(tw.Scenes().GetActive()->GetName(), Game().GetLevel(1));
}

TEST_F(FlowFixture, ARevivedLevelReturnsToPlayAndReportsItsStartAgain) {
  Game().m_State = State::Failed;  // a lost duel
  ASSERT_TRUE(tw.StepUntil([&] { return events->m_Names.back() == "LevelFail"; }));
  Data().IncreaseInGameCoin(25, "test");
  // Set while the loop rests in LevelFail, before the game state returns to Playing. The restart
  // test clears the same flag and gets a new level setup instead.
  ReturnAction().m_ReturnActive = true;  // the failed screen's revive
  Game().m_State = State::Playing;
  ASSERT_TRUE(tw.StepUntil([&] { return events->m_Names.back() == "Play"; }));
  EXPECT_EQ(InLevelCoins(), 25) << "play goes on with the coins the level had earned";
  EXPECT_EQ(Zarvo::Managers::GameManager::SavedLevelIndex(), 0);
  // One start from the first entry into play and one from the revive, though the level index has
  // not moved.
  EXPECT_EQ(CountAnalytics(R"("kind":"level_started")"), 2) << ReadData("analytics.jsonl");
}

TEST_F(FlowFixture, ARestartReplaysTheSameLevelAndPaysTheCoinsOnce) {
  Game().m_State = State::Failed;
  ASSERT_TRUE(tw.StepUntil([&] { return events->m_Names.back() == "LevelFail"; }));
  Data().IncreaseInGameCoin(30, "test");
  const std::int64_t coins = Coins();
  // The failed screen's restart: no revive, the in-level coins handed over, then restart.
  ReturnAction().m_ReturnActive = false;
  // Moves the 30 coins to the total before the restart. The check below expects a rise of 30, not
  // 60, so RestartLevel must not pay them a second time.
  Data().SaveInGameCurrencies("fail_income");
  Game().RestartLevel();
  ASSERT_TRUE(InState(State::Playing));
  EXPECT_EQ(Coins(), coins + 30);
  EXPECT_EQ(Zarvo::Managers::GameManager::SavedLevelIndex(), 0);
  // Five states have started before the failure, so stepping back six entries stays inside the
  // list. The replay skips WaitTapToPlay even though the level index is still 0.
  const std::vector<std::string> tail(events->m_Names.end() - 6, events->m_Names.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"LevelFail", "ReturnDuel", "LevelClear", "LevelSetup", "WaitPlayerAct",
                                            "Play"}));
}

TEST_F(FlowFixture, BoardStateChangesAreAnnouncedEvenWhenRepeated) {
  auto* level = Zarvo::Managers::LevelManager::Instance();
  ASSERT_NE(level, nullptr);
  int changes = 0;
  Zarvo::Managers::LevelManager::State last{};
  // Counts each announcement and keeps the state it carried, so a repeated state shows up in the
  // count even though the last value stays the same.
  EventManager::StartListening("ChangeState", EventListener::Of(nullptr, 99, [&](const EventPayload& _p) {
    ++changes;
    ASSERT_TRUE(Zarvo::Managers::GetEnum(_p, "_state", last));
  }));
  auto* map = level->m_MapControllerObject.Get();
  auto* duel = level->m_DuelControllerObject.Get();
  level->SetState(Zarvo::Managers::LevelManager::State::Duel);
  EXPECT_FALSE(map->IsActiveSelf());
  EXPECT_TRUE(duel->IsActiveSelf());
  level->SetState(Zarvo::Managers::LevelManager::State::View);  // leaves both as they are
  EXPECT_FALSE(map->IsActiveSelf());
  EXPECT_TRUE(duel->IsActiveSelf());
  EXPECT_EQ(last, Zarvo::Managers::LevelManager::State::View);
  level->SetState(Zarvo::Managers::LevelManager::State::View);
  // One for Duel and one for each of the two View calls; the second View changes nothing but is
  // still announced.
  EXPECT_EQ(changes, 3);
}

TEST_F(FlowFixture, JumpingToLevelOneStoresIndexZeroAndRestartsFromTheBoot) {
  Data().m_Data.m_CurrentLevelIndex = 4;
  // LoadLevel takes the level number counted from 1, while the stored index counts from 0.
  // Starting from index 4 makes the change to 0 visible.
  Zarvo::Managers::PerformanceManager::Instance()->LoadLevel(1);
  EXPECT_EQ(Data().m_Data.m_CurrentLevelIndex, 0);
  // Checked before another frame is stepped, so the index must already be in the file when
  // LoadLevel returns.
  EXPECT_NE(ReadData("data.json").find(R"("m_CurrentLevelIndex":0)"), std::string::npos);
  // The game was already Playing before the jump, so waiting for that state at once could be
  // satisfied by the old run.
  tw.StepFrames(3);
  ASSERT_TRUE(InState(State::Playing));
  EXPECT_EQ(LoadedScenes().front(), "BootScene");
}

TEST_F(FlowFixture, TheHudLevelFollowsTheLevelAndTheLastIndexStaysPut) {
  const auto* bar = tw.World().FindFirstOfType<Zarvo::UI::LevelBar>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->m_LevelText.Get(), nullptr);
  EXPECT_EQ(bar->m_LevelText->GetText(), "Level 1");
  // The bar stays enabled from one level to the next.
  struct Case {
    int m_Index;
    int m_NextIndex;
    const char* m_Shown;
  };
  // The shown level is the index plus one: from 0 the next index is 1 and the bar reads Level 2.
  // At the largest int the index cannot grow, and adding one for display would overflow, so both
  // stay at 2147483647.
  for (const Case& c : {Case{0, 1, "Level 2"}, Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                                                     "Level 2147483647"}}) {
    Data().m_Data.m_CurrentLevelIndex = c.m_Index;
    Game().m_State = State::Completed;
    ASSERT_TRUE(tw.StepUntil([&] { return events->m_Names.back() == "LevelComplete"; }));
    Game().NextLevel();
    ASSERT_TRUE(InState(State::Playing));
    EXPECT_EQ(Zarvo::Managers::GameManager::SavedLevelIndex(), c.m_NextIndex);
    EXPECT_EQ(bar->m_LevelText->GetText(), c.m_Shown);
  }
  // The smallest int is what the largest one plus one would wrap to, so its digits in the
  // analytics would betray an overflow that the bar does not show.
  EXPECT_EQ(CountAnalytics("-2147483648"), 0) << "no level number wrapped round";
}

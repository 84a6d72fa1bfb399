#pragma once

#include <string>
#include <vector>

#include "engine/input/gesture_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_events.h"
#include "game/core/level_loop_state_db.h"
#include "game/data/local_publisher.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/economy/scripted_rewarded_ads.h"
#include "game/services/rewarded_ads.h"
#include "tests/data/analytics_lines.h"
#include "tests/flow/boot_fixture.h"

namespace Zarvo::Testing {

// The real game with its real screens, played by the test: it presses the buttons of the
// interface by their object names, as an input script does.
struct ScreensFixture : BootFixture {
  using State = Managers::GameManager::State;

  // Boots (with the ad network's availability, if given) and taps to play; the game is then
  // playing its first level.
  void BootAndPlay(const std::string& _ads = {}) {
    Game::LaunchOptions options;
    options.m_Ads = _ads;
    std::string error;
    ASSERT_TRUE(Game::SetUpGame(tw.World(), options, error)) << error;
    ASSERT_TRUE(InState(State::WaitingPlayerAct));
    ASSERT_TRUE(Press("PlayBtn"));
    ASSERT_TRUE(InState(State::Playing));
    tw.StepFrames(2);  // the board comes to life
  }
  bool Press(const std::string& _name) { return Engine::UI::Button::PressByName(tw.World(), _name); }
  // A finger down and up at a window point (canvas pixels), a frame each.
  void Touch(const glm::vec2& _window) {
    Engine::GestureInput::Of(tw.World()).Push({Engine::PointerEvent::Kind::Down, 1, _window});
    tw.StepFrame();
    Engine::GestureInput::Of(tw.World()).Push({Engine::PointerEvent::Kind::Up, 1, _window});
    tw.StepFrame();
  }
  // The middle of the first button of that name, active or not, in canvas pixels.
  glm::vec2 CentreOf(const std::string& _name) {
    Engine::UI::CanvasSystem::Of(tw.World()).EnsureLayout();
    for (const auto* button : tw.World().FindAllOfType<Engine::UI::Button>(true))
      if (button->GetObject().GetName() == _name) {
        const auto* rect = button->GetObject().GetComponent<Engine::UI::RectTransform>();
        return rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
      }
    return glm::vec2(-1.0F);
  }
  // After a level's end screen: the next level is played again as the first, with these balances.
  void PlayAgainAsTheFirstLevel(std::int64_t _coins, std::int64_t _inLevelCoins) {
    ASSERT_TRUE(InState(State::WaitingPlayerAct, 600));
    ASSERT_TRUE(Press("PlayBtn"));
    ASSERT_TRUE(InState(State::Playing));
    Coins() = _coins;
    InLevelCoins() = _inLevelCoins;
    Data().m_Data.m_CurrentLevelIndex = 0;
  }

  Data::PlayerData& Data() { return *Data::PlayerData::Instance(); }
  std::int64_t& Coins() { return Data().m_Data.m_Currencies.m_Coin.m_Value; }
  std::int64_t& InLevelCoins() { return Data().m_Data.m_InGameCurrencies.m_Coin.m_Value; }
  Data::Remote::Parameters& Remote() { return Data::RemoteVariables::Instance()->m_Parameters; }

  // Rewarded videos that end as the test says, in place of the ad network.
  Managers::ScriptedRewardedAds& ScriptAds() {
    auto ads = std::make_shared<Managers::ScriptedRewardedAds>();
    Managers::RewardedAds::Install(tw.World(), ads);
    m_Ads = ads;
    return *ads;
  }

  template <class A>
  A* ActionOf(std::string_view _state) {
    const auto* state = LevelLoop::LevelLoopStateDB::Instance()->GetItem(std::string(_state));
    return state != nullptr ? dynamic_cast<A*>(state->m_Action.get()) : nullptr;
  }

  // Analytics lines written so far.
  std::vector<Engine::Json> Analytics() {
    Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    return ReadJsonLines(tw.DataDir() / "analytics.jsonl");
  }
  // Lines of a kind and a name ("event", "btn_nextlevel_tapped").
  std::vector<Engine::Json> Analytics(const std::string& _kind, const std::string& _name) {
    std::vector<Engine::Json> out;
    for (const auto& line : LinesOfKind(Analytics(), _kind))
      if (line.value("name", "") == _name) out.push_back(line);
    return out;
  }
  // The amounts of the transactions of a currency ("coin", "ingame_coin") from a source.
  std::vector<std::int64_t> Transactions(const std::string& _currency, const std::string& _source) {
    std::vector<std::int64_t> out;
    for (const auto& line : LinesOfKind(Analytics(), "transaction"))
      if (line.value("name", "") == _currency && line.value("source", "") == _source)
        out.push_back(line.value("amount", std::int64_t{0}));
    return out;
  }

  std::shared_ptr<Managers::ScriptedRewardedAds> m_Ads;
};

}  // namespace Zarvo::Testing

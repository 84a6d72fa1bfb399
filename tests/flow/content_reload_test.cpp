#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/input/keyboard_input.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/scenes/content_reload.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_launcher.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

using Zarvo::Data::PlayerData;
using Zarvo::Data::RemoteVariables;
using Zarvo::Game::ContentReload;
using Zarvo::Managers::GameManager;
using Zarvo::Testing::TestWorld;

namespace {

// The game booted from a copy of the content that the test edits as a designer would.
struct ContentReloadTest : ::testing::Test {
  static TestWorld::Options Copied(const std::filesystem::path& _dir) {
    TestWorld::Options o;
    o.m_SceneName.clear();
    std::filesystem::remove_all(_dir);
    std::filesystem::copy(TestWorld::SourceContentDir(), _dir, std::filesystem::copy_options::recursive);
    o.m_ContentDir = _dir;
    return o;
  }
  const std::filesystem::path m_Content =
      std::filesystem::temp_directory_path() / ("zarvo-reload-" + std::to_string(::getpid()));
  TestWorld tw{Copied(m_Content)};
  ~ContentReloadTest() override { std::filesystem::remove_all(m_Content); }

  void Boot() {
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), Zarvo::Game::LaunchOptions{}, error)) << error;
    Zarvo::Testing::JoinEagerPlayer();
  }
  bool Playing() {
    return tw.StepUntil([] { return GameManager::Instance() && GameManager::Instance()->m_State == GameManager::State::Playing; }, 600);
  }
  void Edit(const std::string& _file, const std::string& _from, const std::string& _to) {
    const auto path = m_Content / _file;
    std::ifstream in(path);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto at = text.find(_from);
    ASSERT_NE(at, std::string::npos) << _from;
    text.replace(at, _from.size(), _to);
    std::ofstream(path, std::ios::trunc) << text;
  }
  ContentReload& Reloader() { return *ContentReload::Find(tw.World()); }
  // The state assets are read again too: play starts by itself again.
  void Reloaded() {
    tw.StepFrame();
    Zarvo::Testing::JoinEagerPlayer();
  }
};

}  // namespace

// An edited remote value is in play one frame after the reload, and the progress made before it
// comes back from the save; content that does not parse is not taken, and play goes on.
TEST_F(ContentReloadTest, AnEditIsInPlayAfterTheReloadWithTheProgressKept) {
  Boot();
  ASSERT_TRUE(Playing());
  PlayerData::Instance()->IncreaseCoin(5000, "Test");
  const std::int64_t coins = PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value;
  EXPECT_NE(RemoteVariables::Instance()->m_Parameters.m_StarterBaseSpeed, 222.0F);

  Edit("assets/remote_variables.json", "\"m_StarterBaseSpeed\": ", "\"m_StarterBaseSpeed\": 222, \"m_Unused\": ");
  Reloader().Request();
  Reloaded();
  EXPECT_EQ(Reloader().GetReloadCount(), 1);
  ASSERT_TRUE(Playing());
  EXPECT_EQ(RemoteVariables::Instance()->m_Parameters.m_StarterBaseSpeed, 222.0F);
  EXPECT_GE(PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value, coins);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "m_Unused: unknown key")) << tw.Log().Dump();

  Edit("assets/remote_variables.json", "\"m_StarterBaseSpeed\": 222,", "\"m_StarterBaseSpeed\": 333");
  Reloader().Request();
  tw.StepFrames(3);
  EXPECT_EQ(Reloader().GetReloadCount(), 1);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "Content not reloaded: ")) << tw.Log().Dump();
  EXPECT_EQ(RemoteVariables::Instance()->m_Parameters.m_StarterBaseSpeed, 222.0F);
  EXPECT_EQ(GameManager::Instance()->m_State, GameManager::State::Playing);
}

// The reload key belongs to debug mode: a player's F5 does nothing.
TEST_F(ContentReloadTest, TheKeyReloadsOnlyInDebugMode) {
  Boot();
  ASSERT_TRUE(Playing());
  Engine::KeyboardInput::Of(tw.World()).Press(ContentReload::kKey);
  tw.StepFrames(2);
  EXPECT_EQ(Reloader().GetReloadCount(), 0);

  RemoteVariables::Instance()->m_Parameters.m_IsDebug = true;
  Engine::KeyboardInput::Of(tw.World()).Press(ContentReload::kKey);
  tw.StepFrames(2);
  EXPECT_EQ(Reloader().GetReloadCount(), 1);
  EXPECT_TRUE(tw.StepUntil([] { return GameManager::Instance() != nullptr; }));
}

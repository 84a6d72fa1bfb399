#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/ui/button.h"
#include "game/data/local_publisher.h"
#include "game/data/player_data.h"
#include "game/data/save_file.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/scenes/game_launcher.h"
#include "tests/gearboard/gesture_driver.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::TestWorld;
using Kind = Engine::PointerEvent::Kind;

namespace {

// Every button the README lists, pressed whether it is on screen or not (a press of a missing
// button does nothing).
constexpr std::array kButtons{"PlayBtn",        "TapToPlayBtn",         "AddBtn",
                              "IncomeBtn",      "SpeedBtn",             "OfflineBtn",
                              "DuelBtn",        "DebugIncreaseCoinBtn", "DebugDecreaseCoinBtn",
                              "DebugCompleteBtn", "DebugFailBtn",        "DebugFinishBtn",
                              "NextBtn",        "ReturnBtn",            "RestartBtn",
                              "CloseBtn",       "OfflineMultiplyBtn",   "OfflineClaimBtn"};

// The window the game is played in (portrait phone pixels).
constexpr float kWidth = 1080.0F;
constexpr float kHeight = 1920.0F;

// Run length and seeds: 2 game hours of seed 1 in the suite; ZARVO_SOAK_HOURS and
// ZARVO_SOAK_SEEDS ("1,2,3") for the long runs.
double SoakHours() {
  const char* hours = std::getenv("ZARVO_SOAK_HOURS");
  return hours != nullptr && std::atof(hours) > 0.0 ? std::atof(hours) : 2.0;
}
std::vector<unsigned> SoakSeeds() {
  std::vector<unsigned> seeds;
  const char* text = std::getenv("ZARVO_SOAK_SEEDS");
  std::stringstream in(text != nullptr ? text : "1");
  for (std::string seed; std::getline(in, seed, ',');)
    if (!seed.empty()) seeds.push_back(static_cast<unsigned>(std::strtoul(seed.c_str(), nullptr, 10)));
  if (seeds.empty()) seeds.push_back(1);
  return seeds;
}

std::string ReadFile(const std::filesystem::path& _path) {
  std::ifstream in(_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Zarvo::Game::Map* ActiveMap() {
  auto* controller = Zarvo::Game::MapController::Find();
  return controller != nullptr ? controller->GetActiveMap() : nullptr;
}

// The gears of the active map by the id of their slot.
std::map<std::string, std::string> Board() {
  std::map<std::string, std::string> gears;
  Zarvo::Game::Map* map = ActiveMap();
  if (map == nullptr || !map->m_Grid) return gears;
  for (const auto& gear : map->m_Grid->m_Gears)
    if (gear && !gear->GetObject().IsPendingDestroy() && gear->m_PlacedSlot)
      gears[gear->m_PlacedSlot->m_Id] = gear->m_Id;
  return gears;
}

// The board a new game starts with on the active map.
std::map<std::string, std::string> StartBoard() {
  const Zarvo::Game::Map* map = ActiveMap();
  return map != nullptr ? std::map<std::string, std::string>(map->m_StartGears.begin(), map->m_StartGears.end())
                        : std::map<std::string, std::string>{};
}

// Empty when every live gear of the active map sits on one of that map's slots.
std::string StrayGear() {
  Zarvo::Game::Map* map = ActiveMap();
  if (map == nullptr || !map->m_Grid) return {};
  const Zarvo::Game::Grid& grid = *map->m_Grid.Get();
  for (const auto& gear : grid.m_Gears) {
    if (!gear || gear->GetObject().IsPendingDestroy()) continue;
    const Zarvo::Game::BaseGridSlot* slot = gear->m_PlacedSlot.Get();
    bool found = false;
    for (const auto& s : grid.m_Slots) found = found || s.Get() == slot;
    for (const auto& s : grid.m_MergeSlots) found = found || s.Get() == slot;
    if (!found) return gear->GetObject().GetName() + " is on no slot of " + map->GetObject().GetName();
  }
  return {};
}

// A player who does something random every so often: taps anywhere, drags from a random slot of
// the board or the inventory to another, or presses any button.
class RandomPlayer {
 public:
  RandomPlayer(TestWorld& _tw, unsigned _seed) : m_Tw(_tw), m_Finger(_tw), m_Random(_seed) {}

  // One step: maybe an action (each action steps the frames it takes), else one frame.
  void Step() {
    if (Uniform(0.0F, 1.0F) > 0.1F) {
      m_Tw.StepFrame();
      return;
    }
    const float pick = Uniform(0.0F, 1.0F);
    if (pick < 0.3F) {
      Tap({Uniform(0.0F, kWidth), Uniform(0.0F, kHeight)});
    } else if (pick < 0.7F) {
      DragBetweenSlots();
    } else {
      Engine::UI::Button::PressByName(m_Tw.World(), kButtons[Index(kButtons.size())]);
      m_Tw.StepFrame();
    }
  }

 private:
  float Uniform(float _from, float _to) { return std::uniform_real_distribution<float>(_from, _to)(m_Random); }
  std::size_t Index(std::size_t _count) { return std::uniform_int_distribution<std::size_t>(0, _count - 1)(m_Random); }

  void Push(Kind _kind, glm::vec2 _window) {
    Engine::GestureInput::Of(m_Tw.World()).Push({_kind, 1, _window});
    m_Tw.StepFrame();
  }
  void Tap(glm::vec2 _window) {
    Push(Kind::Down, _window);
    Push(Kind::Up, _window);
  }
  void DragBetweenSlots() {
    std::vector<glm::vec3> points;
    if (Zarvo::Game::Map* map = ActiveMap(); map != nullptr && map->m_Grid) {
      for (const auto& slot : map->m_Grid->m_Slots)
        if (slot) points.push_back(slot->GetTransform().GetPosition());
      for (const auto& slot : map->m_Grid->m_MergeSlots)
        if (slot) points.push_back(slot->GetTransform().GetPosition());
    }
    if (points.empty()) {
      Tap({Uniform(0.0F, kWidth), Uniform(0.0F, kHeight)});
      return;
    }
    // The carried gear floats a unit above the finger: let go a unit below the target.
    const glm::vec3 from = points[Index(points.size())];
    const glm::vec3 to = points[Index(points.size())] - glm::vec3(0.0F, 1.0F, 0.0F);
    m_Finger.Pointer(Kind::Down, from);
    m_Finger.Pointer(Kind::Move, from + glm::vec3(0.3F, 0.3F, 0.0F));
    m_Finger.Pointer(Kind::Move, (from + to) * 0.5F);
    m_Finger.Pointer(Kind::Move, to);
    m_Finger.Pointer(Kind::Up, to);
  }

  TestWorld& m_Tw;
  Zarvo::Testing::GestureDriver m_Finger;
  std::mt19937 m_Random;
};

// Tenth-of-a-second frames keep hours of play to seconds of test; the fixed steps still run at
// their own rate inside each frame.
TestWorld::Options Bare() {
  TestWorld::Options o;
  o.m_SceneName.clear();
  o.m_FrameDelta = 0.1F;
  return o;
}

void SetUpGame(TestWorld& _tw) {
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(_tw.World(), Zarvo::Game::LaunchOptions{}, error)) << error;
}

std::int64_t Coins() {
  const auto* player = Zarvo::Data::PlayerData::Instance();
  return player != nullptr ? player->m_Data.m_Currencies.m_Coin.m_Value : 0;
}
std::int64_t LevelCoins() {
  const auto* player = Zarvo::Data::PlayerData::Instance();
  return player != nullptr ? player->m_Data.m_InGameCurrencies.m_Coin.m_Value : 0;
}

std::string ErrorLines(const Zarvo::Testing::LogCapture& _log) {
  std::string errors;
  for (const auto& line : _log.Lines())
    if (line.m_Level == Engine::Log::Level::Error) errors += line.m_Text + "\n";
  return errors;
}

}  // namespace

// A seeded random player on a fresh data folder for hours of game time. Each frame: neither coin
// balance negative and every gear on a slot of its map. At the end: no error line, every analytics
// line parses, the quit save parses and writes back to the same text, and the next launch shows
// the same coins and board; or, when the player quit before the end of the tutorial, the quit
// saved a new game and the next launch starts one.
TEST(Soak, ARandomPlayerBreaksNothingOverHoursOfPlay) {
  const double seconds = SoakHours() * 3600.0;
  for (const unsigned seed : SoakSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::filesystem::path dataDir;
    std::string saved;
    std::int64_t coinsAtQuit = 0;
    std::map<std::string, std::string> boardAtQuit;
    bool tutorialDone = false;
    std::string newGame;
    {
      TestWorld tw(Bare());
      dataDir = tw.DataDir();
      SetUpGame(tw);
      RandomPlayer player(tw, seed);
      int failures = 0;
      // Game time (a tap speeds it up); real time bounds a game that would stop its clock.
      while (tw.Time().GameTime() < seconds && tw.Time().RealTime() < 2.0 * seconds && failures < 5) {
        player.Step();
        const std::int64_t coins = Coins();
        const std::int64_t levelCoins = LevelCoins();
        const std::string stray = StrayGear();
        if (coins < 0 || levelCoins < 0 || !stray.empty()) {
          ++failures;
          ADD_FAILURE() << "at " << tw.Time().GameTime() << " s: coins " << coins << ", in the level " << levelCoins
                        << "; " << stray;
        }
      }
      EXPECT_GE(tw.Time().GameTime(), seconds) << "the game clock stalled";
      coinsAtQuit = Coins();
      boardAtQuit = Board();
      const auto* data = Zarvo::Data::PlayerData::Instance();
      ASSERT_NE(data, nullptr);
      tutorialDone = data->m_Data.m_isTutorialCompleted;
      // A quit on an end screen keeps the level's coins: the next launch banks them.
      if (data->GetLevelResult() != Zarvo::Data::Local::GameData::LevelResult::None) coinsAtQuit += LevelCoins();
      if (!tutorialDone) {
        Engine::Records::Report report;
        newGame = Zarvo::Data::SaveFile::Serialise(data->NewGame(), report);
        coinsAtQuit = data->NewGame().m_Currencies.m_Coin.m_Value;
        boardAtQuit = StartBoard();
      }
      tw.Quit();
      EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Error), 0) << ErrorLines(tw.Log());
      saved = ReadFile(tw.DataDir() / "data.json");

      Zarvo::Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
      std::ifstream analytics(tw.DataDir() / "analytics.jsonl");
      int lines = 0;
      for (std::string line; std::getline(analytics, line); ++lines) {
        Engine::Json json;
        std::string error;
        EXPECT_TRUE(Engine::ParseJson(line, json, error) && json.is_object()) << "line " << lines + 1 << ": " << error;
      }
      EXPECT_GT(lines, 0);
    }

    Zarvo::Data::Local::GameData data;
    Engine::Records::Report report;
    std::string error;
    ASSERT_TRUE(Zarvo::Data::SaveFile::Parse(saved, data, report, error)) << error;
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(Zarvo::Data::SaveFile::Serialise(data, report), saved) << "the save writes back as it reads";
    if (!tutorialDone) EXPECT_EQ(saved, newGame) << "a quit before the end of the tutorial saves a new game";

    TestWorld tw(Bare());
    std::ofstream(tw.DataDir() / "data.json") << saved;
    SetUpGame(tw);
    tw.StepUntil([] {
      const auto* game = Zarvo::Managers::GameManager::Instance();
      return game != nullptr && game->m_State == Zarvo::Managers::GameManager::State::WaitingPlayerAct;
    });
    EXPECT_TRUE(tw.Log().Contains("Player Data Loaded")) << tw.Log().Dump();
    EXPECT_EQ(Coins(), coinsAtQuit);
    Engine::UI::Button::PressByName(tw.World(), "PlayBtn");
    tw.StepFrames(3);
    EXPECT_EQ(Board(), boardAtQuit) << "the board comes back as it was";
  }
}

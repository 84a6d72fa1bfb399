#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>

#include "engine/core/json.h"
#include "engine/ui/button.h"
#include "game/data/incremental_manager.h"
#include "game/data/local_publisher.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/scenes/game_launcher.h"
#include "game/ui/property_btn.h"
#include "tests/data/analytics_lines.h"
#include "tests/support/test_world.h"

using State = Zarvo::Managers::GameManager::State;
using Zarvo::Testing::TestWorld;

namespace {

// A new player's first three minutes, as an input script of taps on the real buttons and drags on
// the board (window pixels as in a 540 by 960 screenshot, through Map_1's camera), following the
// tutorial: a first gear (free for a video, no coins yet) onto the head slot, a second one, the
// board's gear merged onto it in the inventory (the second stays where the tutorial keeps it), the
// level-2 gear back on the head slot. It then earns the income, speed and third-gear upgrades.
constexpr const char* kFirstMinutes = R"(# time  step
3    press PlayBtn              # tap to play
5    press AddBtn               # a free gear for a video (10 s)
17   drag  210 719 184 677.5    # from the inventory to the head slot
19   press AddBtn               # a second one, into the inventory
31   drag  184 636 210 760.5    # the board's gear onto it: merged into a level-2 gear
33   drag  210 719 184 677.5    # the level-2 gear to the head slot: the tutorial is done
80   press IncomeBtn            # 25 coins
110  press SpeedBtn             # 30 coins
170  press AddBtn               # 63 coins, a third gear
)";

TestWorld::Options Bare() {
  TestWorld::Options o;
  o.m_SceneName.clear();
  return o;
}

void SetUpGame(TestWorld& _tw, const std::filesystem::path& _input) {
  Zarvo::Game::LaunchOptions options;
  options.m_Input = _input;
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(_tw.World(), options, error)) << error;
}

std::string ReadFile(const std::filesystem::path& _path) {
  std::ifstream in(_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the save file says of the upgrade steps and the gears on Map_1's slots.
struct SavedGame {
  bool m_TutorialDone = false;
  std::int64_t m_Coins = -1;
  std::map<std::string, int> m_Steps;
  std::map<std::string, std::string> m_Gears;
};
SavedGame ReadSave(const std::string& _text) {
  SavedGame save;
  Engine::Json json;
  std::string error;
  if (!Engine::ParseJson(_text, json, error)) return save;
  save.m_TutorialDone = json["m_isTutorialCompleted"].get<bool>();
  save.m_Coins = json["m_Currencies"]["m_Coin"]["m_Value"].get<std::int64_t>();
  for (const auto& entry : json["m_IncrementalData"]["m_Data"])
    save.m_Steps[entry["m_Id"].get<std::string>()] = entry["m_LevelIndex"].get<int>();
  for (const auto& map : json["m_MapLocalData"]["m_Data"])
    if (map["m_Id"] == "Map_1")
      for (const auto& slot : map["m_SlotData"])
        if (!slot["m_PlacementItemId"].get<std::string>().empty())
          save.m_Gears[slot["m_Id"].get<std::string>()] = slot["m_PlacementItemId"].get<std::string>();
  return save;
}

int Count(const std::vector<Engine::Json>& _lines, const std::string& _kind, const std::string& _name) {
  int n = 0;
  for (const auto& line : Zarvo::Testing::LinesOfKind(_lines, _kind))
    if (line.value("name", "") == _name && line.value("level", 0) == 1) ++n;
  return n;
}

TEST(FirstMinutes, ANewPlayersScriptedPlayIsSavedAndRestoredAtTheNextLaunch) {
  std::string saved;
  {
    TestWorld tw(Bare());
    const auto script = tw.DataDir() / "first-minutes.txt";
    std::ofstream(script) << kFirstMinutes;
    SetUpGame(tw, script);
    tw.StepSeconds(185.0);
    tw.Quit();  // as the app quits: the quit save
    EXPECT_FALSE(tw.Log().Contains("no active, interactable button")) << tw.Log().Dump();
    saved = ReadFile(tw.DataDir() / "data.json");

    const SavedGame save = ReadSave(saved);
    EXPECT_TRUE(save.m_TutorialDone);
    EXPECT_TRUE(tw.Log().Contains("[Tutorial] Tutorial completed"));
    EXPECT_EQ(save.m_Steps.at("Add"), 3) << "two free gears and a bought one";
    EXPECT_EQ(save.m_Steps.at("Income"), 1);
    EXPECT_EQ(save.m_Steps.at("Speed"), 1);
    EXPECT_EQ(save.m_Steps.at("OfflineEarning"), 0);
    EXPECT_EQ(save.m_Gears, (std::map<std::string, std::string>{{"Slot_1", "Gear_2"}, {"Slot_M1", "Gear_1"}}))
        << "the merged gear on the head slot, the bought one in the inventory";

    Zarvo::Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    const auto lines = Zarvo::Testing::ReadJsonLines(tw.DataDir() / "analytics.jsonl");
    EXPECT_EQ(Zarvo::Testing::LinesOfKind(lines, "level_started").size(), 1U);
    EXPECT_EQ(Count(lines, "event", "rw_upgrade_Add_tap"), 2);
    EXPECT_EQ(Count(lines, "event", "rw_upgrade_Add_success"), 2);
    EXPECT_EQ(Count(lines, "analytics_event", "rw_upgrade_Add_success"), 0) << "analytics-service lines carry no level";
    for (const char* upgrade : {"upgrade_Add", "upgrade_Income", "upgrade_Speed"})
      EXPECT_EQ(Count(lines, "event", upgrade), 1) << upgrade;
    // Every coin came from a turning gear or went to an upgrade, and they add up to the balance.
    std::map<std::string, std::vector<std::int64_t>> bySource;
    std::int64_t sum = 0;
    for (const auto& line : Zarvo::Testing::LinesOfKind(lines, "transaction"))
      if (line.value("name", "") == "coin") {
        bySource[line.value("source", "")].push_back(line.value("amount", std::int64_t{0}));
        sum += line.value("amount", std::int64_t{0});
      }
    EXPECT_EQ(bySource["incremental_Income_payout"], std::vector<std::int64_t>{-25});
    EXPECT_EQ(bySource["incremental_Speed_payout"], std::vector<std::int64_t>{-30});
    EXPECT_EQ(bySource["incremental_Add_payout"], std::vector<std::int64_t>{-63});
    EXPECT_EQ(bySource.size(), 4U) << "and \"Gear\"";
    EXPECT_FALSE(bySource["Gear"].empty());
    EXPECT_EQ(sum, save.m_Coins);
  }

  // The next launch.
  TestWorld tw(Bare());
  std::ofstream(tw.DataDir() / "data.json") << saved;
  SetUpGame(tw, {});
  ASSERT_TRUE(tw.StepUntil([] {
    const auto* game = Zarvo::Managers::GameManager::Instance();
    return game != nullptr && game->m_State == State::WaitingPlayerAct;
  }));
  EXPECT_TRUE(tw.Log().Contains("Player Data Loaded"));
  const SavedGame save = ReadSave(saved);
  EXPECT_EQ(Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value, save.m_Coins);
  auto* upgrades = Zarvo::IncrementalIdle::IncrementalManager::Instance();
  for (const char* id : {"Add", "Income", "Speed"})
    EXPECT_EQ(upgrades->GetProperty(id)->m_CurrentValueIndex, save.m_Steps.at(id)) << id;
  ASSERT_TRUE(Engine::UI::Button::PressByName(tw.World(), "PlayBtn"));
  tw.StepFrames(3);
  const Zarvo::Game::Grid& grid = *Zarvo::Game::MapController::Find()->GetActiveMap()->m_Grid.Get();
  std::map<std::string, std::string> gears;
  for (const auto& ref : grid.m_Gears)
    if (ref && ref->m_PlacedSlot) gears[ref->m_PlacedSlot->GetObject().GetName()] = ref->m_Id;
  EXPECT_EQ(gears, save.m_Gears) << "the board comes back as it was";
  std::map<std::string, std::string> levels;
  for (const auto* button : tw.World().FindAllOfType<Zarvo::UI::PropertyBtn>())
    levels[button->GetObject().GetName()] = button->m_LevelTexts.at(0)->GetText();
  EXPECT_EQ(levels,
            (std::map<std::string, std::string>{
                {"AddBtn", "Level 4"}, {"IncomeBtn", "Level 2"}, {"SpeedBtn", "Level 2"}, {"OfflineBtn", "Level 1"}}));
}

}  // namespace

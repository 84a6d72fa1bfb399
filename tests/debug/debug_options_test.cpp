/*
 * Boots the game in a test world with the debug panel switched on or off by the remote config,
 * then works the panel's options through the OptionRegistry by name. The value goes from Set to
 * DebugOptions, and the tests look for its effect in RenderSettings, PlayerData, the save file,
 * the analytics file and the log. The config has to be on the disk before Boot, since the options
 * are registered during the boot. Two tests skip the boot and use a bare DebugOptions to see its
 * defaults and its behaviour with no level loaded.
 */
#include "game/debug/debug_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include "engine/debug/option_registry.h"
#include "engine/render/render_settings.h"
#include "game/data/local_publisher.h"
#include "game/data/player_data.h"
#include "game/flow/performance_manager.h"
#include "tests/flow/boot_fixture.h"

namespace Zarvo::Testing {
namespace {

using Engine::Option;
using Engine::OptionRegistry;
using Game::DebugOptions;
using Managers::GameManager;

// The helpers look up the registry, the render settings and the publisher again at each call and
// keep no pointer between steps.
struct DebugOptionsFixture : BootFixture {
  // Boots with the remote switch for the panel as given, then plays.
  void BootWithConsole(bool _on) {
    // The stream is a temporary and closes at the end of this statement, so Boot finds the
    // complete file.
    std::ofstream(tw.DataDir() / "remote-config.json")
        << R"({"Parameters": {"m_DebugConsole": )" << (_on ? "true" : "false") << "}}";
    Boot();
    ASSERT_TRUE(InState(GameManager::State::Playing));
  }
  OptionRegistry& Registry() { return OptionRegistry::Of(tw.World()); }
  void Set(const std::string& _name, const Option::Value& _value) {
    std::string error;
    // A refusal fails the test here, so tests that expect one call the registry directly.
    ASSERT_TRUE(Registry().Set(_name, _value, error)) << error;
  }
  Engine::RenderSettings& Look() { return Engine::RenderSettings::Of(tw.World()); }
  std::string Analytics() {
    // The file is flushed first, so that lines still held in memory are not missed.
    Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    return ReadData("analytics.jsonl");
  }
};

TEST_F(DebugOptionsFixture, NoPanelWhenTheRemoteSwitchIsOff) {
  BootWithConsole(false);
  EXPECT_TRUE(Registry().Sets().empty());
  ASSERT_NE(Managers::PerformanceManager::Instance(), nullptr);
  // The console object exists even with the switch off; it is just inactive, and no options are
  // registered for it.
  ASSERT_NE(Managers::PerformanceManager::Instance()->m_DebugConsole.Get(), nullptr);
  EXPECT_FALSE(Managers::PerformanceManager::Instance()->m_DebugConsole.Get()->IsActiveSelf());
}

TEST_F(DebugOptionsFixture, TheSwitchRegistersTheOptionsOnceWithTheirCategoriesAndSteps) {
  BootWithConsole(true);
  ASSERT_EQ(Registry().Sets().size(), 1U);
  EXPECT_TRUE(Managers::PerformanceManager::Instance()->m_DebugConsole.Get()->IsActiveSelf());
  // The boot has already registered the options, so this second call must leave the count at 1.
  DebugOptions::Register(tw.World());
  EXPECT_EQ(Registry().Sets().size(), 1U) << "registered once";

  struct Row {
    const char* m_Name;
    const char* m_Category;
    Option::Type m_Type;
    double m_Step;
  };
  // The order matters, as it is compared index by index with the registry. A new or moved option
  // needs its row at the same place.
  const Row rows[] = {
      {"Current Level", "Game Settings", Option::Type::Int, 1.0},
      {"Coin Amount", "Game Settings", Option::Type::UInt32, 10000.0},
      {"Light Color", "Light Settings", Option::Type::Text, 0.0},
      {"Light Intensity", "Light Settings", Option::Type::Float, 0.1},
      {"Ambient Light Color", "Light Settings", Option::Type::Text, 0.0},
      {"Fog Active", "Fog Settings", Option::Type::Bool, 0.0},
      {"Fog Color", "Fog Settings", Option::Type::Text, 0.0},
      {"Fog Start", "Fog Settings", Option::Type::Float, 5.0},
      {"Fog End", "Fog Settings", Option::Type::Float, 5.0},
      {"Vertical Fog Active", "Vertical Fog Settings", Option::Type::Bool, 0.0},
      {"Vertical Fog Color", "Vertical Fog Settings", Option::Type::Text, 0.0},
      {"Vertical Fog Density", "Vertical Fog Settings", Option::Type::Float, 0.005},
      {"Vertical Fog Position", "Vertical Fog Settings", Option::Type::Float, 0.1},
      {"Skybox Color 1", "SkyBox Settings", Option::Type::Text, 0.0},
      {"Skybox Color 2", "SkyBox Settings", Option::Type::Text, 0.0},
      {"Skybox Intensity", "SkyBox Settings", Option::Type::Float, 0.05},
      {"Skybox Saturation", "SkyBox Settings", Option::Type::Float, 0.05},
  };
  const auto& options = Registry().Sets()[0]->m_Options;
  ASSERT_EQ(options.size(), std::size(rows));
  for (std::size_t i = 0; i < options.size(); ++i) {
    SCOPED_TRACE(rows[i].m_Name);
    EXPECT_EQ(options[i].m_Name, rows[i].m_Name) << "declaration order";
    EXPECT_EQ(options[i].m_Category, rows[i].m_Category);
    EXPECT_EQ(options[i].m_Type, rows[i].m_Type);
    EXPECT_DOUBLE_EQ(options[i].m_Step, rows[i].m_Step);
  }
  for (const char* action : {"LoadLevel", "ResetPlayerData", "SavePlayerData"}) {
    ASSERT_NE(Registry().FindAction(action), nullptr) << action;
    EXPECT_EQ(Registry().FindAction(action)->m_Category, "Game Settings");
  }
}

TEST(DebugOptionsDefaults, AFreshObjectShowsTheAuthoredValues) {
  // No world is set up here, so the constructor and these getters have to manage without one. The
  // level shown starts at 1, while the saved index starts at 0.
  const DebugOptions options;
  EXPECT_EQ(options.GetCurrentLevel(), 1);
  EXPECT_EQ(options.GetCoinAmount(), 0U);
  EXPECT_EQ(options.GetLightColor(), "FFF4D6");
  EXPECT_EQ(options.GetAmbientLight(), "C8C8C8");
  EXPECT_TRUE(options.GetFogActive());
  EXPECT_EQ(options.GetFogColor(), "27A4F2");
  EXPECT_FLOAT_EQ(options.GetFogStart(), 30.0F);
  EXPECT_FLOAT_EQ(options.GetFogEnd(), 70.0F);
  EXPECT_FLOAT_EQ(options.GetVerticalFogDensity(), 0.05F);
  EXPECT_FLOAT_EQ(options.GetSkyBoxIntensity(), 1.0F);
}

TEST_F(DebugOptionsFixture, TheRegistryRefusesValuesOutsideTheTypeOrRange) {
  BootWithConsole(true);
  struct Row {
    const char* m_Name;
    Option::Value m_Value;
    bool m_Accepted;
  };
  // Both ends of the level range are tried: 1 and 1000 pass, 0 and 1001 do not. 4294967296 is one
  // more than a 32-bit unsigned value holds. A whole number is accepted for a float option, but
  // not for a bool.
  const Row rows[] = {
      {"Current Level", std::int64_t{0}, false},   {"Current Level", std::int64_t{1001}, false},
      {"Current Level", std::int64_t{1}, true},    {"Current Level", std::int64_t{1000}, true},
      {"Current Level", 2.5, false},               {"Current Level", std::string("3"), false},
      {"Coin Amount", std::int64_t{-1}, false},    {"Coin Amount", std::int64_t{4294967296}, false},
      {"Fog Start", std::numeric_limits<double>::quiet_NaN(), false},
      {"Fog Start", std::int64_t{35}, true},       {"Fog Active", std::int64_t{1}, false},
      {"No Such Option", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.m_Name) + " = " + OptionRegistry::Format(row.m_Value));
    std::string error;
    EXPECT_EQ(Registry().Set(row.m_Name, row.m_Value, error), row.m_Accepted);
    EXPECT_EQ(error.empty(), row.m_Accepted);
  }
  EXPECT_EQ(DebugOptions::Current().GetCurrentLevel(), 1000) << "the refused values left the last good one";
  EXPECT_FLOAT_EQ(DebugOptions::Current().GetFogStart(), 35.0F);
}

TEST_F(DebugOptionsFixture, CoinAmountSetsTheBalanceWithoutATransaction) {
  BootWithConsole(true);
  auto* data = Data::PlayerData::Instance();
  // A real transaction goes first, to prove that the analytics file does record coins; otherwise
  // its unchanged length below would show nothing.
  data->IncreaseCoin(1234, "Test");
  const std::string before = Analytics();
  ASSERT_NE(before.find("1234"), std::string::npos) << "transactions are written at once";
  Set("Coin Amount", std::int64_t{20000});
  EXPECT_EQ(data->m_Data.m_Currencies.m_Coin.m_Value, 20000);
  // Two frames give a delayed report time to appear.
  tw.StepFrames(2);
  EXPECT_EQ(Analytics().size(), before.size()) << "nothing reported";
  EXPECT_EQ(tw.Log().Count("[DebugOptions] Coin Amount: 20000"), 1) << tw.Log().Dump();
}

TEST_F(DebugOptionsFixture, EveryOptionLogsOneLineWithItsDisplayNameAndActsOnTheLook) {
  BootWithConsole(true);
  struct Row {
    const char* m_Name;
    Option::Value m_Value;
    std::function<bool(const Engine::RenderSettings&)> m_Applied;
  };
  using RS = Engine::RenderSettings;
  // The fractions used, such as 0.25 and -1.5, are exact in a float, and the colour channels are
  // only 00 or FF, so plain == is reliable.
  const Row rows[] = {
      {"Current Level", std::int64_t{3}, nullptr},
      {"Light Color", std::string("FF0000"), [](const RS& _s) { return _s.m_LightColor == glm::vec4(1, 0, 0, 1); }},
      {"Light Intensity", 0.5, [](const RS& _s) { return _s.m_LightIntensity == 0.5F; }},
      {"Ambient Light Color", std::string("000000"), [](const RS& _s) { return _s.m_AmbientColor == glm::vec4(0, 0, 0, 1); }},
      {"Fog Active", false, [](const RS& _s) { return !_s.m_Fog; }},
      {"Fog Color", std::string("00FF00"), [](const RS& _s) { return _s.m_FogColor == glm::vec4(0, 1, 0, 1); }},
      {"Fog Start", 10.0, [](const RS& _s) { return _s.m_FogStartDistance == 10.0F; }},
      {"Fog End", 20.0, [](const RS& _s) { return _s.m_FogEndDistance == 20.0F; }},
      {"Vertical Fog Active", true, [](const RS& _s) { return _s.m_FogBand.m_Enabled; }},
      {"Vertical Fog Color", std::string("0000FF"), [](const RS& _s) { return _s.m_FogBand.m_Color == glm::vec4(0, 0, 1, 1); }},
      {"Vertical Fog Density", 0.25, [](const RS& _s) { return _s.m_FogBand.m_Density == 0.25F; }},
      {"Vertical Fog Position", -1.5, [](const RS& _s) { return _s.m_FogBand.m_Height == -1.5F; }},
      {"Skybox Color 1", std::string("FFFFFF"), [](const RS& _s) { return _s.m_Sky.m_Enabled && _s.m_Sky.m_TopColor == glm::vec4(1); }},
      {"Skybox Color 2", std::string("000000"), [](const RS& _s) { return _s.m_Sky.m_BottomColor == glm::vec4(0, 0, 0, 1); }},
      {"Skybox Intensity", 0.75, [](const RS& _s) { return _s.m_Sky.m_Intensity == 0.75F; }},
      {"Skybox Saturation", 0.0, [](const RS& _s) { return _s.m_Sky.m_Saturation == 0.0F; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_Name);
    tw.Log().Clear();
    Set(row.m_Name, row.m_Value);
    EXPECT_EQ(tw.Log().Count(std::string("[DebugOptions] ") + row.m_Name + ": "), 1) << tw.Log().Dump();
    if (row.m_Applied) {
      EXPECT_TRUE(row.m_Applied(Look()));
    }
    EXPECT_EQ(OptionRegistry::Format(Registry().Find(row.m_Name)->m_Get()), OptionRegistry::Format(row.m_Value))
        << "the getter returns the value set";
  }
}

// A level's fog starts off while the panel shows its switch on: a value tuned shows the fog as the
// switch on the panel says, so a tester sees what the panel shows.
TEST_F(DebugOptionsFixture, TuningAFogShowsItAsItsSwitchOnThePanelSays) {
  BootWithConsole(true);
  using RS = Engine::RenderSettings;
  struct Row {
    const char* m_Switch;
    const char* m_Value;
    Option::Value m_Set;
    // Returns a reference, so one function serves both to read the flag and to overwrite it.
    bool& (*m_On)(RS&);
  };
  const auto fog = [](RS& _s) -> bool& { return _s.m_Fog; };
  const auto band = [](RS& _s) -> bool& { return _s.m_FogBand.m_Enabled; };
  const Row rows[] = {{"Fog Active", "Fog Start", 10.0, fog},
                      {"Fog Active", "Fog Color", std::string("00FF00"), fog},
                      {"Vertical Fog Active", "Vertical Fog Density", 0.2, band},
                      {"Vertical Fog Active", "Vertical Fog Position", 1.0, band}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_Value);
    for (const bool on : {true, false}) {
      Set(row.m_Switch, on);
      // The look is set against the panel on purpose. With the switch on, the flag is forced off,
      // and tuning Fog Start has to bring it back on; with the switch off, tuning has to turn it
      // off.
      row.m_On(Look()) = !on;
      Set(row.m_Value, row.m_Set);
      EXPECT_EQ(row.m_On(Look()), on);
    }
  }
}

TEST_F(DebugOptionsFixture, TheLookOfARunnerLevelIsTunedToo) {
  // BootWithConsole cannot be used, as it boots without naming a scene, so the config is written
  // here.
  std::ofstream(tw.DataDir() / "remote-config.json") << R"({"Parameters": {"m_DebugConsole": true}})";
  Boot("RunnerLevel_1");
  ASSERT_TRUE(InState(GameManager::State::Playing));
  tw.Log().Clear();
  Set("Light Intensity", 0.5);
  EXPECT_EQ(Look().m_LightIntensity, 0.5F);
  // This text is the warning given when there is no level to tune, so its absence shows that a
  // runner level counts as one.
  EXPECT_EQ(tw.Log().Count("no level is loaded"), 0) << tw.Log().Dump();
}

TEST_F(DebugOptionsFixture, AListenerReadsTheNewValue) {
  BootWithConsole(true);
  float seen = -1.0F;
  std::string name;
  const auto id = DebugOptions::Current().onPropertyChanged.Add([&](DebugOptions& _options, const std::string& _name) {
    // Reading through the getter shows that the new value is stored before listeners are called.
    seen = _options.GetFogEnd();
    name = _name;
  });
  Set("Fog End", 55.0);
  // The listener captures locals of this test by reference, so it is removed before they go out of
  // scope.
  DebugOptions::Current().onPropertyChanged.Remove(id);
  EXPECT_FLOAT_EQ(seen, 55.0F);
  EXPECT_EQ(name, "Fog End");
}

TEST_F(DebugOptionsFixture, AMistypedColourKeepsTheCurrentColourWithOneWarning) {
  BootWithConsole(true);
  Set("Light Color", std::string("FFF4D6"));
  // FF, F4 and D6 are 255, 244 and 214; divided by 255 they give 1.0, 0.957 and 0.839.
  EXPECT_NEAR(Look().m_LightColor.r, 1.0F, 1e-3F);
  EXPECT_NEAR(Look().m_LightColor.g, 0.957F, 1e-3F);
  EXPECT_NEAR(Look().m_LightColor.b, 0.839F, 1e-3F);
  const glm::vec4 before = Look().m_LightColor;
  for (const char* bad : {"ZZZ", "", "FFF4D", "#FFF4D6", "GGGGGG"}) {
    SCOPED_TRACE(bad);
    tw.Log().Clear();
    // The registry accepts these, since they are text; it is the option that rejects them and
    // warns. A leading # is rejected too: six hex digits alone are the form used.
    Set("Light Color", std::string(bad));
    EXPECT_EQ(Look().m_LightColor, before);
    EXPECT_EQ(DebugOptions::Current().GetLightColor(), "FFF4D6");
    EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 1) << tw.Log().Dump();
  }
}

TEST_F(DebugOptionsFixture, LoadLevelOneSavesIndexZeroAndRestartsFromTheLoaderAlone) {
  BootWithConsole(true);
  // Starting from index 4 makes sure that the 0 found in the file comes from the action.
  Data::PlayerData::Instance()->m_Data.m_CurrentLevelIndex = 4;
  Set("Current Level", std::int64_t{1});
  ASSERT_TRUE(Registry().Run("LoadLevel"));
  EXPECT_NE(ReadData("data.json").find(R"("m_CurrentLevelIndex":0)"), std::string::npos) << ReadData("data.json");
  // The scene change is expected within one frame, and the loader must be the only scene left.
  tw.StepFrame();
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"LoaderScene"});
}

TEST_F(DebugOptionsFixture, ResetPlayerDataWritesAFreshSaveAndRestarts) {
  BootWithConsole(true);
  Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value = 777777;
  Data::PlayerData::Instance()->SaveData();
  ASSERT_NE(ReadData("data.json").find("777777"), std::string::npos);
  ASSERT_TRUE(Registry().Run("ResetPlayerData"));
  EXPECT_EQ(ReadData("data.json").find("777777"), std::string::npos) << "fresh at once";
  tw.StepFrame();
  EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"LoaderScene"});
  ASSERT_TRUE(InState(GameManager::State::Playing));
  // Quitting may save again, and that must write the new data and not the balance from before the
  // reset.
  tw.Quit();
  EXPECT_EQ(ReadData("data.json").find("777777"), std::string::npos) << "the old board is not written back";
}

TEST_F(DebugOptionsFixture, SavePlayerDataWritesTheSave) {
  BootWithConsole(true);
  // Changed in memory only, so the number can reach the file through the action alone.
  Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value = 424242;
  ASSERT_TRUE(Registry().Run("SavePlayerData"));
  EXPECT_NE(ReadData("data.json").find("424242"), std::string::npos) << ReadData("data.json");
}

TEST(DebugOptionsWithoutLevel, LightAndFogDoNothingWithAWarning) {
  TestWorld tw;
  DebugOptions options;
  // A copy, not a reference: a reference would compare the settings with themselves below.
  const Engine::RenderSettings before = Engine::RenderSettings::Of(tw.World());
  options.SetLightIntensity(3.0F);
  options.SetVerticalFogPosY(2.0F);
  options.SetFogColor("FF0000");
  // The getters still give the defaults, so a setter that finds no level does not store its value
  // either.
  EXPECT_FLOAT_EQ(options.GetLightIntensity(), 1.0F);
  EXPECT_FLOAT_EQ(options.GetVerticalFogPosY(), 0.0F);
  EXPECT_EQ(options.GetFogColor(), "27A4F2");
  EXPECT_EQ(Engine::RenderSettings::Of(tw.World()).m_LightIntensity, before.m_LightIntensity);
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 3) << tw.Log().Dump();
  EXPECT_EQ(tw.Log().Count("no level is loaded"), 3);
}

}  // namespace
}  // namespace Zarvo::Testing

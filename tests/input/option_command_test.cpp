/*
 * Plays timed script lines through an input script player and checks what they do to a panel of
 * debug options. The fixture adds the player to the input as a source, attaches the option
 * commands to it, then registers an option set whose getters and setters work on the fixture's own
 * fields. Each test loads a script, steps the world just past its last timestamp, and reads those
 * fields and the log's error count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/debug/option_registry.h"
#include "engine/input/input_script_player.h"
#include "engine/input/option_command.h"
#include "tests/input/gesture_fixture.h"

using Zarvo::Testing::GestureFixture;

namespace {

// A panel of one option of each type and one button, as a tester's script reaches it.
class ScriptedOptions : public ::testing::Test, public GestureFixture {
 protected:
  ScriptedOptions() {
    m_Player =
        &static_cast<Engine::InputScriptPlayer&>(Input().AddSource(std::make_unique<Engine::InputScriptPlayer>()));
    Engine::AddOptionCommands(*m_Player, m_World.World());
    auto set = std::make_shared<Engine::OptionSet>();
    set->m_Title = "Panel";
    using Type = Engine::Option::Type;
    using Value = Engine::Option::Value;
    // The accessors capture the slot pointer by value, so they stay good after this lambda's
    // arguments are gone. A slot must start with the alternative the tests read back: UInt32 is
    // held as std::int64_t and Float as double, and std::get throws on another.
    const auto add = [&](const char* _name, Type _type, Value* _slot) {
      Engine::Option option;
      option.m_Name = _name;
      option.m_Type = _type;
      option.m_Get = [_slot] { return *_slot; };
      option.m_Set = [_slot](const Value& _v) { *_slot = _v; };
      set->m_Options.push_back(option);
    };
    add("Fog Active", Type::Bool, &m_Flag);
    add("Coin Amount", Type::UInt32, &m_Coins);
    add("Fog Density", Type::Float, &m_Density);
    add("Fog Color", Type::Text, &m_Color);
    // Index 2 is "Fog Density", by the order of the calls above. Its maximum of 1.0 is what makes
    // the value 7 a refused one.
    set->m_Options[2].m_HasRange = true;
    set->m_Options[2].m_Max = 1.0;
    set->m_Actions.push_back({"SavePlayerData", "Game", [this] { ++m_Saves; }});
    Engine::OptionRegistry::Of(m_World.World()).Add(set);
  }
  Engine::InputScriptPlayer* m_Player = nullptr;
  Engine::Option::Value m_Flag = false;
  Engine::Option::Value m_Coins = std::int64_t{0};
  Engine::Option::Value m_Density = 0.0;
  Engine::Option::Value m_Color = std::string("FFFFFF");
  int m_Saves = 0;
};

TEST_F(ScriptedOptions, SetsEachTypeAsThePanelWouldAndRunsItsButtons) {
  ASSERT_TRUE(m_Player->Load(
      "0.1 option \"Fog Active\" on\n0.1 option \"Coin Amount\" 20000\n0.1 option \"Fog Density\" 0.13\n"
      "0.1 option \"Fog Color\" 27A4F2\n0.1 action SavePlayerData\n"));
  m_World.StepRealSeconds(0.15);
  EXPECT_EQ(std::get<bool>(m_Flag), true);
  EXPECT_EQ(std::get<std::int64_t>(m_Coins), 20000);
  EXPECT_DOUBLE_EQ(std::get<double>(m_Density), 0.13);
  EXPECT_EQ(std::get<std::string>(m_Color), "27A4F2");
  EXPECT_EQ(m_Saves, 1);
  EXPECT_EQ(m_World.Log().CountLevel(Engine::Log::Level::Error), 0) << m_World.Log().Dump();
}

TEST_F(ScriptedOptions, AValueTheOptionRefusesOrAnUnknownNameIsOneErrorAndChangesNothing) {
  // Seven lines are bad, one error each: a word that is no bool, a negative and a fractional
  // count, a density above 1.0, trailing text after a number, an unknown option and an unknown
  // action. The good line at 0.2 comes last, so 30 shows that the player did not stop.
  ASSERT_TRUE(m_Player->Load(
      "0.1 option \"Fog Active\" maybe\n0.1 option \"Coin Amount\" -5\n0.1 option \"Coin Amount\" 2.5\n"
      "0.1 option \"Fog Density\" 7\n0.1 option \"Fog Density\" 0.1x\n0.1 option Nobody 1\n0.1 action Nobody\n"
      "0.2 option \"Coin Amount\" 30\n"));
  m_World.StepRealSeconds(0.25);
  EXPECT_EQ(std::get<bool>(m_Flag), false);
  EXPECT_EQ(std::get<std::int64_t>(m_Coins), 30) << "the script goes on after its bad lines";
  EXPECT_DOUBLE_EQ(std::get<double>(m_Density), 0.0);
  EXPECT_EQ(m_World.Log().CountLevel(Engine::Log::Level::Error), 7) << m_World.Log().Dump();
}

}  // namespace

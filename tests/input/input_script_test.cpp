/*
 * Checks scripted input from its text to the gestures it makes. A line holds a time, a command
 * word and arguments; parsing sorts the commands by time, and a player added to the gesture input
 * plays them as real time passes. The ScriptedInput tests load a script, step the world and read
 * the fixture's journal, just as for real fingers. A bad line is logged and skipped while the rest
 * plays, but a file that cannot be read or breaks a limit is refused whole, with the reason in
 * Refusal. Extra command words are registered before Load, which reports unknown ones as errors.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "engine/input/press_command.h"
#include "engine/ui/button.h"
#include "tests/input/gesture_fixture.h"

using Strings = std::vector<std::string>;
using Zarvo::Testing::GestureFixture;

namespace {

class ScriptedInput : public ::testing::Test, public GestureFixture {
 protected:
  // The gesture input takes over the player and m_Player only points to it. The cast leads back
  // from the source type that AddSource returns.
  ScriptedInput() {
    m_Player =
        &static_cast<Engine::InputScriptPlayer&>(Input().AddSource(std::make_unique<Engine::InputScriptPlayer>()));
  }
  // Script pixels over a world point: the 1080 by 1920 screen seen as the 540 by 960 window.
  std::string At(const glm::vec3& _world) const {
    // The gear at window point (732, 576) becomes "366.000000 288.000000".
    const glm::vec2 p = WindowPointOf(_world) * 0.5F;
    return std::to_string(p.x) + " " + std::to_string(p.y);
  }
  Engine::InputScriptPlayer* m_Player = nullptr;
};

TEST_F(ScriptedInput, TapAndDragArriveWithThePickedObjectAtTheirTimes) {
  const std::string script =
      "# a tap on the gear, then a drag from it\n"
      "0.5 tap " +
      At({1.0F, 2.0F, 0.0F}) +
      "\n"
      "1.0 drag " +
      At({1.0F, 2.0F, 0.0F}) + " 150 750 0.2  # to the lower left\n";
  ASSERT_TRUE(m_Player->Load(script, "test"));
  // Stops just short of the tap at 0.5 s, so a tap played early would show. The next step ends at
  // 0.6 s, by which time the tap must be complete.
  m_World.StepRealSeconds(0.45);
  EXPECT_TRUE(m_Journal.empty());
  m_World.StepRealSeconds(0.15);
  EXPECT_EQ(m_Journal, (Strings{"down Gear", "tap Gear", "touchup Gear", "fingerup Gear"}));

  m_Journal.clear();
  m_World.StepRealSeconds(0.5);  // 1.1 s: halfway through the drag
  // How many drag lines there are depends on the frames, so only the first two and the last three
  // entries are compared exactly.
  ASSERT_GE(m_Journal.size(), 3U);
  EXPECT_EQ(m_Journal[0], "down Gear");
  EXPECT_EQ(m_Journal[1], "dragstart Gear");
  EXPECT_FALSE(m_Player->IsFinished());
  m_World.StepRealSeconds(0.2);
  EXPECT_TRUE(m_Player->IsFinished());
  ASSERT_GE(m_Journal.size(), 6U);
  // Script point (150, 750) is window point (300, 1500), and 1920 - 1500 = 420.
  EXPECT_EQ(m_Journal[m_Journal.size() - 3], "drag Gear 300,420") << "ends where the script says, y flipped";
  EXPECT_EQ(m_Journal[m_Journal.size() - 2], "touchup Gear");
  EXPECT_EQ(m_Journal.back(), "fingerup Gear");
}

TEST_F(ScriptedInput, ScriptedTouchesCarryTheInterfaceFlag) {
  // A button strip along the top 200 screen pixels (screen y above 1720), 100 script pixels.
  Input().SetInterfaceHitTest([](const glm::vec2& _p) { return _p.y > 1720.0F; });
  // Script y 50 is window y 100 and screen y 1820, inside the strip. The gear at screen y 1344 is
  // outside it, so the second tap has no flag.
  ASSERT_TRUE(m_Player->Load("0 tap 270 50\n0.2 tap " + At({1.0F, 2.0F, 0.0F}) + "\n"));
  m_World.StepRealSeconds(0.4);
  EXPECT_EQ(m_Journal, (Strings{"down - ui", "tap - ui", "touchup - ui", "fingerup - ui", "down Gear", "tap Gear",
                                "touchup Gear", "fingerup Gear"}));
}

TEST_F(ScriptedInput, FingersByNumberMakeHoldsAndSeveralTouches) {
  // A line without a finger number means finger 0. It moves by 100 script pixels, 200 on the
  // screen, and so drags to (100, 1920 - 300). Finger 1 never moves, but 0.6 s is too long for a
  // tap.
  ASSERT_TRUE(
      m_Player->Load("0 down 50 50\n"
                     "0 down 450 450 1\n"
                     "0.1 move 50 150\n"
                     "0.6 up 50 150\n"
                     "0.6 up 450 450 1\n"));
  m_World.StepRealSeconds(0.05);
  EXPECT_EQ(Input().GetFingers().size(), 2U);
  m_World.StepRealSeconds(0.7);
  EXPECT_EQ(m_Journal, (Strings{"down -", "down -", "dragstart -", "drag - 100,1620", "touchup -", "fingerup -",
                                "touchup -", "fingerup -"}))
      << "finger 1 stood still but was held too long for a tap";
}

TEST_F(ScriptedInput, TheMouseIsAFingerOfItsOwn) {
  // The mouse and finger 0 are down together without replacing each other. The up with the word
  // mouse ends the mouse alone, and the touch moves to the front of the list.
  ASSERT_TRUE(m_Player->Load("0 down 50 50 mouse\n0 down 450 450\n0.1 up 50 50 mouse\n"));
  m_World.StepRealSeconds(0.05);
  ASSERT_EQ(Input().GetFingers().size(), 2U);
  EXPECT_TRUE(Input().GetFingers()[0].m_IsMouse);
  EXPECT_FALSE(Input().GetFingers()[1].m_IsMouse);
  m_World.StepRealSeconds(0.1);
  ASSERT_EQ(Input().GetFingers().size(), 1U);
  EXPECT_FALSE(Input().GetFingers()[0].m_IsMouse);
}

TEST_F(ScriptedInput, ExtraCommandWordsRunWithTheirArgumentsInOrder) {
  Strings pressed;
  // Notes how long the journal is when the command runs. The 4 are the tap's four gestures: the
  // tap at 0.1 s is over before the press at 0.2 s, although it stands later in the script.
  m_Player->RegisterCommand({"press", 1, 1, false, {}}, [&](const Engine::InputScript::Command& _c) {
    pressed.push_back(_c.m_Arguments[0] + "@" + std::to_string(m_Journal.size()));
  });
  ASSERT_TRUE(m_Player->Load("0.2 press \"Play Button\"\n0.1 tap 10 10\n"));
  m_World.StepRealSeconds(0.5);
  EXPECT_EQ(pressed, Strings{"Play Button@4"}) << "after the earlier tap";
}

TEST_F(ScriptedInput, PressClicksOnlyAnActiveInteractableButtonOfThatName) {
  Engine::AddPressCommand(*m_Player, m_World.World());
  Strings clicks;
  // Makes a button that notes its name when clicked and returns it, so that the caller can hide it
  // or switch it off. The handler copies the name because the reference ends with this call.
  auto button = [&](const std::string& _name) -> Engine::UI::Button& {
    auto& b = m_World.Create(_name).AddComponent<Engine::UI::Button>();
    b.m_OnClick.Connect(nullptr, [&clicks, _name] { clicks.push_back(_name); });
    return b;
  };
  button("Play Button");
  button("Hidden").GetObject().SetActive(false);
  button("Off").SetInteractable(false);
  ASSERT_TRUE(
      m_Player->Load("0.1 press \"Play Button\"\n0.2 press Hidden\n0.2 press Off\n0.3 press Nobody\n"
                     "0.4 press \"Play Button\"\n"));
  // Covers the first three lines, of which only the first clicks. The step after it covers the
  // missing button and the second click.
  m_World.StepRealSeconds(0.25);
  EXPECT_EQ(clicks, Strings{"Play Button"});
  m_World.StepRealSeconds(0.25);
  EXPECT_EQ(clicks, (Strings{"Play Button", "Play Button"})) << "a missing button does not stop the script";
  // One error for each press that found no usable button, and none for the two that worked.
  EXPECT_EQ(m_World.Log().CountLevel(Engine::Log::Level::Error), 3) << m_World.Log().Dump();
  for (const char* line :
       {"line 2: no active, interactable button named 'Hidden'", "line 3: no active, interactable button named 'Off'",
        "line 4: no active, interactable "
        "button named 'Nobody'"})
    EXPECT_TRUE(m_World.Log().Contains(line)) << line;
  EXPECT_TRUE(m_Player->IsFinished());
}

TEST(InputScript, BadLinesGiveOneErrorNamingTheLineAndAreSkipped) {
  struct Case {
    std::string m_Line;
    std::string m_Error;
  };
  // Some of these pass as numbers and are still refused: nan, a finger of 10 or 0.5, a negative
  // time and a negative drag length. The word mouse replaces only the finger number, so the
  // coordinates before it are checked as usual.
  const std::vector<Case> cases = {
      {"1.0 tapp 10 10", "line 1: unknown command 'tapp'"},
      {"soon tap 10 10", "line 1: 'soon' is not a time in seconds"},
      {"-1 tap 10 10", "line 1: '-1' is not a time in seconds"},
      {"1.0", "line 1: a command word should follow the time"},
      {"1.0 tap 10", "line 1: 'tap' takes 2 numbers, not 1"},
      {"1.0 drag 1 2 3", "line 1: 'drag' takes 4 to 5 numbers, not 3"},
      {"1.0 tap 10 ten", "line 1: 'ten' is not a number"},
      {"1.0 tap 10 nan", "line 1: 'nan' is not a number"},
      {"1.0 down 1 2 10", "line 1: finger '10' is not one of 0 to 9"},
      {"1.0 down 1 2 0.5", "line 1: finger '0.5' is not one of 0 to 9"},
      {"1.0 down x 2 mouse", "line 1: 'x' is not a number"},
      {"1.0 up 1 2 mice", "line 1: 'mice' is not a number"},
      {"1.0 drag 1 2 3 4 -1", "line 1: a drag cannot last '-1' seconds"},
      {"1.0 press \"Play", "line 1: a double quote is not closed"},
  };
  Zarvo::Testing::TestWorld tw;
  for (const Case& c : cases) {
    Engine::InputScriptPlayer player;
    tw.Log().Clear();
    // Load answers false as soon as one line is bad, even though the good line is queued. The
    // comment and the empty line between them must not add to the single error.
    EXPECT_FALSE(player.Load(c.m_Line + "\n  # fine\n\n2.0 tap 5 5\n", "bad.txt")) << c.m_Line;
    ASSERT_EQ(tw.Log().CountLevel(Engine::Log::Level::Error), 1) << tw.Log().Dump();
    EXPECT_TRUE(tw.Log().Contains("input script 'bad.txt' " + c.m_Error)) << tw.Log().Dump();
    EXPECT_FALSE(player.IsFinished()) << "the good line is still queued";
  }
}

TEST(InputScript, ParsesInTimeOrderKeepingFileOrderAmongEqualTimes) {
  const std::vector<Engine::InputScript::CommandForm> forms = {{"a", 0, 2, false, {}}, {"b", 0, 0, true, {}}};
  const auto result = Engine::InputScript::Parse("2 a x\n1 b\n1 a \"y z\" w # note\n\t\n0.5 a\n", forms, "t");
  ASSERT_TRUE(result.IsOk());
  ASSERT_EQ(result.m_Commands.size(), 4U);
  EXPECT_EQ(result.m_Commands[0].m_Line, 5);
  EXPECT_EQ(result.m_Commands[1].m_Name, "b");
  EXPECT_EQ(result.m_Commands[2].m_Arguments, (Strings{"y z", "w"}));
  EXPECT_EQ(result.m_Commands[3].m_Time, 2.0);
}

TEST(InputScript, AMissingFileIsRefusedWithOneReason) {
  Zarvo::Testing::TestWorld tw;
  Engine::InputScriptPlayer player;
  // LoadFile logs nothing and leaves the reason in Refusal. The same player can load a good file
  // afterwards.
  EXPECT_FALSE(player.LoadFile(tw.DataDir() / "none.txt"));
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Error), 0) << "the caller reports it";
  EXPECT_TRUE(player.Refusal().ends_with("none.txt' cannot be read")) << player.Refusal();
  EXPECT_TRUE(player.IsFinished());

  const auto path = tw.DataDir() / "taps.txt";
  std::ofstream(path) << "0 tap 1 1\n";
  EXPECT_TRUE(player.LoadFile(path));
  EXPECT_FALSE(player.IsFinished());
}

// A script past the size limit (an endless device among them) or with a line past the length limit
// is refused whole, read no further than the limit; one just inside both plays.
TEST(InputScript, AScriptOverItsSizeOrLineLimitIsRefusedWhole) {
  using Engine::InputScript;
  Zarvo::Testing::TestWorld tw;
  const std::string tap = "0 tap 1 1\n";
  // The two characters in front are part of the limit; the line break is not counted.
  const std::string comment = "# " + std::string(InputScript::kMaxLineBytes - 2, 'x') + "\n";  // at the limit
  std::string big;
  while (big.size() + comment.size() <= InputScript::kMaxBytes - tap.size()) big += comment;
  // Fills the space left with one shorter line, whose break takes the last byte. With 4 MiB and
  // lines of 4096 characters, 1023 comment lines of 4097 bytes leave 3063 bytes beside the tap:
  // 3062 signs and a break. The tap comes last, so it is queued only if the file is read to its
  // end.
  if (const std::size_t rest = InputScript::kMaxBytes - tap.size() - big.size(); rest > 0)
    big += std::string(rest - 1, '#') + "\n";
  big += tap;
  ASSERT_EQ(big.size(), InputScript::kMaxBytes);
  struct Case {
    const char* m_Name;
    std::string m_Text;
    std::string m_Refusal;  // empty: played
  };
  const Case cases[] = {
      {"at both limits", big, ""},
      {"a byte over the size", big + "#", "is larger than 4 MiB"},
      {"a line a character too long", tap + "#" + comment, "line 2 is longer than 4096 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    const auto path = tw.DataDir() / "script.txt";
    // Binary mode keeps each line break at one byte, which the exact sizes need. The unnamed
    // stream is closed at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.m_Text;
    Engine::InputScriptPlayer player;
    EXPECT_EQ(player.LoadFile(path), c.m_Refusal.empty());
    EXPECT_NE(player.Refusal().find(c.m_Refusal), std::string::npos) << player.Refusal();
    EXPECT_EQ(player.IsFinished(), !c.m_Refusal.empty()) << "a refused script plays nothing";
  }
  Engine::InputScriptPlayer endless;
  // This device never ends and gives no useful size beforehand, so the reader must stop by
  // counting what it has read. It has no line breaks either, yet the reason given is the size, not
  // the line length.
  EXPECT_FALSE(endless.LoadFile("/dev/zero"));
  EXPECT_NE(endless.Refusal().find("is larger than 4 MiB"), std::string::npos) << endless.Refusal();
}

}  // namespace

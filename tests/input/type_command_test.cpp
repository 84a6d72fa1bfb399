/*
 * Checks the script word "type", which puts a text into an input field found by its object's name.
 * The fixture hooks a script player into the gesture input and adds the word to it, then the tests
 * load a script, step real time and read the fields and the log. A field that cannot be typed into
 * costs one logged error and leaves the script running.
 */
#include <gtest/gtest.h>

#include "engine/input/input_script_player.h"
#include "engine/input/type_command.h"
#include "engine/ui/input_field.h"
#include "tests/input/gesture_fixture.h"

using Zarvo::Testing::GestureFixture;

namespace {

class TypedInput : public ::testing::Test, public GestureFixture {
 protected:
  TypedInput() {
    m_Player =
        &static_cast<Engine::InputScriptPlayer&>(Input().AddSource(std::make_unique<Engine::InputScriptPlayer>()));
    // Has to come before any Load, or the word "type" would be unknown to the parser.
    Engine::AddTypeCommand(*m_Player, m_World.World());
  }
  Engine::UI::InputField& Field(const std::string& _name) {
    auto& field = m_World.Create(_name).AddComponent<Engine::UI::InputField>();
    // Starts with a known text, so an untouched field can be told from one that was emptied or
    // changed.
    field.SetText("old");
    return field;
  }
  Engine::InputScriptPlayer* m_Player = nullptr;
};

TEST_F(TypedInput, TypeReplacesTheTextOfAnActiveInteractableFieldOfThatName) {
  Engine::UI::InputField& name = Field("NameInput");
  Engine::UI::InputField& hidden = Field("Hidden");
  hidden.GetObject().SetActive(false);
  Engine::UI::InputField& off = Field("Off");
  off.SetInteractable(false);
  // Four lines share the time 0.1 and the last waits until 0.2, so stopping at 0.15 shows the
  // first text before Ann replaces it.
  ASSERT_TRUE(
      m_Player->Load("0.1 type NameInput \"  Zed the Great \"\n0.1 type Hidden x\n0.1 type Off x\n"
                     "0.1 type Nobody x\n0.2 type NameInput Ann\n"));
  m_World.StepRealSeconds(0.15);
  EXPECT_EQ(name.GetText(), "  Zed the Great ") << "as written, spaces kept";
  EXPECT_EQ(hidden.GetText(), "old");
  EXPECT_EQ(off.GetText(), "old");
  // One error each for Hidden, Off and Nobody; the good line adds none.
  EXPECT_EQ(m_World.Log().CountLevel(Engine::Log::Level::Error), 3) << m_World.Log().Dump();
  EXPECT_TRUE(m_World.Log().Contains("line 4: no active, interactable input field named 'Nobody' to type into"));
  m_World.StepRealSeconds(0.1);
  EXPECT_EQ(name.GetText(), "Ann") << "a missing field does not stop the script";
}

TEST_F(TypedInput, NothingIsTypedUnderWhatCoversTheScreen) {
  Engine::UI::InputField& name = Field("NameInput");
  // A filter that returns true takes the press for itself. Typing goes through the same question
  // as a touch, so a script cannot fill in a field that a player could not reach.
  Input().SetPressFilter([](const glm::vec2& /*_point*/) { return true; });  // a full-screen ad
  ASSERT_TRUE(m_Player->Load("0.1 type NameInput Ann\n"));
  m_World.StepRealSeconds(0.15);
  EXPECT_EQ(name.GetText(), "old");
  EXPECT_TRUE(m_World.Log().Contains("line 1: typing into 'NameInput' was taken by what covers the screen"));
  Input().SetPressFilter({});
}

TEST_F(TypedInput, TypeWantsAFieldAndAText) {
  // A missing text is caught when the script is loaded, so no frame has to run before the error is
  // logged.
  EXPECT_FALSE(m_Player->Load("0.1 type NameInput\n"));
  EXPECT_TRUE(m_World.Log().Contains("line 1")) << m_World.Log().Dump();
}

}  // namespace

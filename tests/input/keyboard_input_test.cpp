/*
 * Checks that a key press, whether given by name, by an SDL event or by a script line, reads as
 * down for a single frame. A press is first held back and shows up in the frame that follows, so
 * the tests step the world before they ask. FramesDown does both, counting the frames on which the
 * key is down.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include "engine/input/input_script_player.h"
#include "engine/input/key_command.h"
#include "engine/input/keyboard_input.h"
#include "tests/input/gesture_fixture.h"

using Zarvo::Testing::GestureFixture;

namespace {

class Keys : public ::testing::Test, public GestureFixture {
 protected:
  Engine::KeyboardInput& Keyboard() { return Engine::KeyboardInput::Of(m_World.World()); }
  // The frames, of the next _frames, on which the key reads as down.
  int FramesDown(const std::string& _key, int _frames) {
    int down = 0;
    for (int i = 0; i < _frames; ++i) {
      // Steps before reading, so a press made just before the call falls into the first counted
      // frame.
      m_World.StepFrame();
      if (Keyboard().GetKeyDown(_key)) ++down;
    }
    return down;
  }
};

TEST_F(Keys, APressReadsAsDownForOneFrameOnly) {
  Keyboard().Press("A");
  EXPECT_FALSE(Keyboard().GetKeyDown("A")) << "not before the frame's input step";
  EXPECT_EQ(FramesDown("A", 5), 1);
  EXPECT_EQ(FramesDown("W", 5), 0) << "another key";
}

TEST_F(Keys, NamesCompareWithoutCaseAndEmptyNamesAreIgnored) {
  Keyboard().Press("w");
  // The empty name must neither register as a key nor disturb the "w" pressed before it.
  Keyboard().Press("");
  m_World.StepFrame();
  EXPECT_TRUE(Keyboard().GetKeyDown("W"));
  EXPECT_FALSE(Keyboard().GetKeyDown(""));
}

TEST_F(Keys, WindowKeyPressesCountButTheirRepeatsDoNot) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_s;
  EXPECT_TRUE(Keyboard().HandleSdlEvent(event));
  EXPECT_EQ(FramesDown("S", 3), 1);
  // SDL marks the repeats of a held key this way. The first event is reused, so the flag is the
  // one difference between the press that counts and the one that does not.
  event.key.repeat = 1;
  Keyboard().HandleSdlEvent(event);
  EXPECT_EQ(FramesDown("S", 3), 0) << "a held key is not pressed again";
  SDL_Event up{};
  up.type = SDL_KEYUP;
  EXPECT_FALSE(Keyboard().HandleSdlEvent(up));
}

TEST_F(Keys, TheScriptKeyStepPressesTheKeyAtItsTime) {
  auto& player =
      static_cast<Engine::InputScriptPlayer&>(Input().AddSource(std::make_unique<Engine::InputScriptPlayer>()));
  Engine::AddKeyCommand(player, m_World.World());
  ASSERT_TRUE(player.Load("0.5 key A\n"));
  // These twenty frames end before 0.5 s and the next thirty run past it, so the press must fall
  // in the second call.
  EXPECT_EQ(FramesDown("A", 20), 0) << "not before its time";
  EXPECT_EQ(FramesDown("A", 30), 1);
  EXPECT_FALSE(player.Load("0.1 key\n")) << "a key step needs its key";
}

}  // namespace

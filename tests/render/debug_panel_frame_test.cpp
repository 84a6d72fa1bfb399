/*
 * Boots the game with the debug panel switched on or off by a remote configuration file, then
 * checks when the panel appears and which mouse events it keeps from the game. A DebugPanelFrame
 * writes the file when constructed; Play then starts the game, waits until it is playing and reads
 * a frame, so it must come before any use of Panel() or the pixels. The mouse test hands SDL
 * events straight to HandleSdlEvent and compares its answers.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <string>

#include "engine/debug/debug_panel.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_launcher.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::Near;
using Zarvo::Testing::OffscreenWindow;
using Zarvo::Testing::TestWorld;


// The game in an offscreen window, booted with the remote switch for the testers' panel.
struct DebugPanelFrame {
  TestWorld tw{TestWorld::Options::WithoutScene()};
  OffscreenWindow window{tw.World()};

  explicit DebugPanelFrame(bool _console) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Play() boots the game.
    std::ofstream(tw.DataDir() / "remote-config.json")
        << R"({"Parameters": {"m_DebugConsole": )" << (_console ? "true" : "false") << "}}";
  }
  void Play() {
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), {}, error)) << error;
    Zarvo::Testing::JoinEagerPlayer();
    ASSERT_TRUE(tw.StepUntil([] {
      const auto* game = Zarvo::Managers::GameManager::Instance();
      return game != nullptr && game->m_State == Zarvo::Managers::GameManager::State::Playing;
    }));
    tw.StepFrames(10);
    ASSERT_TRUE(window.Read());
  }
  Engine::DebugPanel* Panel() { return tw.World().GetService<Engine::DebugPanel>(); }
};

// The title bar of a focused panel window in the dark style.
const glm::ivec4 kTitle{41, 74, 122, 255};

TEST(DebugPanelFrame, ThePanelIsDrawnOnlyWhenTheRemoteSwitchIsOn) {
  const glm::ivec2 titlePoint{150, 16};
  {
    // The inner block destroys this world before the second is made, so the two games never run
    // side by side.
    DebugPanelFrame on(true);
    on.Play();
    ASSERT_NE(on.Panel(), nullptr);
    const glm::vec4 rect = on.Panel()->GetRect();
    EXPECT_GT(rect.z, 200.0F);
    EXPECT_GT(rect.w, 200.0F);
    EXPECT_TRUE(on.Panel()->Contains(glm::vec2(titlePoint)));
    EXPECT_TRUE(Near(on.window.At(titlePoint.x, titlePoint.y), kTitle, 12));
  }
  DebugPanelFrame off(false);
  off.Play();
  EXPECT_EQ(off.Panel(), nullptr);
  EXPECT_FALSE(Near(off.window.At(titlePoint.x, titlePoint.y), kTitle, 12));
}

SDL_Event Mouse(Uint32 _type, int _x, int _y) {
  SDL_Event event{};
  event.type = _type;
  // SDL_Event is a union, so the coordinates must go into the member that matches the type.
  if (_type == SDL_MOUSEMOTION) {
    event.motion.x = _x;
    event.motion.y = _y;
  } else {
    event.button.x = _x;
    event.button.y = _y;
    event.button.button = SDL_BUTTON_LEFT;
  }
  return event;
}

TEST(DebugPanelFrame, PressesOnThePanelAreTakenToTheirReleaseAndOthersPassToTheGame) {
  DebugPanelFrame game(true);
  game.Play();
  Engine::DebugPanel& panel = *game.Panel();
  const glm::vec4 r = panel.GetRect();
  const int inX = static_cast<int>(r.x + r.z / 2);
  const int inY = static_cast<int>(r.y + r.w / 2);
  // The rectangle is x, y, width and height, so this point lies 40 pixels past the right and
  // bottom edges.
  const int outX = static_cast<int>(r.x + r.z + 40);
  const int outY = static_cast<int>(r.y + r.w + 40);
  struct Step {
    SDL_Event m_Event;
    bool m_Taken;
  };
  const Step steps[] = {
      {Mouse(SDL_MOUSEBUTTONDOWN, inX, inY), true},    // a press on the panel...
      {Mouse(SDL_MOUSEMOTION, outX, outY), true},      // ...dragged off it stays the panel's
      {Mouse(SDL_MOUSEBUTTONUP, outX, outY), true},    // ...to its release
      {Mouse(SDL_MOUSEBUTTONDOWN, outX, outY), false},  // a press on the game...
      {Mouse(SDL_MOUSEMOTION, inX, inY), false},       // ...dragged over the panel stays the game's
      {Mouse(SDL_MOUSEBUTTONUP, inX, inY), false},
  };
  // The order matters, as the answer depends on where the press began: the inside point is taken
  // in step 0 but refused in step 4.
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(panel.HandleSdlEvent(steps[i].m_Event), steps[i].m_Taken);
  }
  // Both presses have been released by now, so only the hiding can explain the refusal of a press
  // that step 0 took.
  panel.SetVisible(false);
  EXPECT_FALSE(panel.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, inX, inY))) << "a hidden panel takes nothing";
}

}  // namespace

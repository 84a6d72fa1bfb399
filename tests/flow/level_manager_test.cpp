/*
 * Checks the level manager from three sides: the parsing of a text colour into three floats, the
 * handover of priority between cameras, and the look a level has after a full boot. The first two
 * call static functions directly, while the last needs the booted game in its Playing state.
 */
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "game/data/remote_variables.h"
#include "game/flow/level_manager.h"
#include "tests/flow/boot_fixture.h"

using Zarvo::Managers::LevelManager;
using Zarvo::Testing::BootFixture;
using Zarvo::Testing::TestWorld;

TEST(LevelManager, BackgroundColourMustBeSixHexDigits) {
  const std::pair<const char*, bool> cases[] = {
      {"#1D1D1D", true}, {"#ff8000", true}, {"#red", false}, {"#1D1D1", false}, {"1D1D1D", false}, {"#GG0000", false},
  };
  for (const auto& [text, ok] : cases) {
    float rgb[3] = {-1, -1, -1};
    EXPECT_EQ(LevelManager::ParseHtmlColor(text, rgb), ok) << text;
  }
  float rgb[3];
  ASSERT_TRUE(LevelManager::ParseHtmlColor("#ff8000", rgb));
  EXPECT_FLOAT_EQ(rgb[0], 1.0F);
  // Hex 80 is 128, so the middle channel comes out at 128 / 255, about 0.502.
  EXPECT_NEAR(rgb[1], 128.0F / 255.0F, 1e-6F);
  EXPECT_FLOAT_EQ(rgb[2], 0.0F);
}

TEST(LevelManager, SelectCameraGivesOnlyTheChosenOnePriorityOnTheNextFrame) {
  TestWorld tw;
  auto& a = tw.Create("CamA").AddComponent<Engine::VirtualCamera>();
  auto& b = tw.Create("CamB").AddComponent<Engine::VirtualCamera>();
  a.SetPriority(5);
  LevelManager::SelectCamera(&b, 0.0F);
  // The choice is applied on the next frame: until then b keeps 0 and a keeps its 5.
  EXPECT_EQ(b.GetPriority(), 0);  // not during the call
  tw.StepFrame();
  EXPECT_EQ(a.GetPriority(), 0);
  EXPECT_EQ(b.GetPriority(), 1);
  // With no camera chosen, b must still lose its 1.
  LevelManager::SelectCamera(nullptr, 0.0F);  // a camera not in the scenes
  tw.StepFrame();
  EXPECT_EQ(b.GetPriority(), 0);
}

TEST_F(BootFixture, LevelStartAppliesTheRemoteLook) {
  Boot();
  ASSERT_TRUE(InState(Zarvo::Managers::GameManager::State::Playing));
  const glm::vec4 bg = Game().m_MainCam->GetBackgroundColor();
  EXPECT_NEAR(bg.r, 0x1D / 255.0F, 1e-6F);  // the default "1D1D1D"
  EXPECT_TRUE(Game().m_Volume->IsEnabled());  // m_UsePostProcessing defaults to true
}

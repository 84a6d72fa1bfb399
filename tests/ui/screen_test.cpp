/*
 * Takes a probe screen through its start, Show and Hide, and compares its state with the number of
 * feedback plays and the active flag of its content root. Show is guarded by the state, so a
 * second call plays nothing, while Hide plays again even when the screen is already hidden.
 */
#include <gtest/gtest.h>

#include "tests/support/test_world.h"
#include "tests/ui/probe_screen.h"

namespace {

using Zarvo::Testing::ProbeScreen;
using Zarvo::Testing::ProbeScreenParts;
using State = ProbeScreen::State;

TEST(Screen, LeftHiddenItPlaysItsHideFeedbackOnceWhenItStarts) {
  Zarvo::Testing::TestWorld tw;
  ProbeScreenParts parts;
  parts.Build(tw.Create("ProbeScreen"));
  EXPECT_FALSE(parts.m_Content->IsActiveSelf()) << "creation leaves the content root inactive";
  // Three frames instead of one prove that the hide feedback belongs to the start and is not
  // repeated on later frames.
  tw.StepFrames(3);
  EXPECT_EQ(parts.m_Hides, 1);
  EXPECT_EQ(parts.m_Shows, 0);
  EXPECT_EQ(ProbeScreen::Instance(), parts.m_Screen);
}

TEST(Screen, ShowIsIgnoredWhenShownAndHideAlwaysPlays) {
  Zarvo::Testing::TestWorld tw;
  ProbeScreenParts parts;
  parts.Build(tw.Create("ProbeScreen"), State::Shown);
  tw.StepFrame();
  EXPECT_EQ(parts.m_Hides, 0) << "a screen shown from the start does nothing at start";

  parts.m_Screen->Show();
  EXPECT_EQ(parts.m_Shows, 0) << "already shown";
  parts.m_Screen->Hide();
  parts.m_Screen->Hide();
  EXPECT_EQ(parts.m_Hides, 2);
  EXPECT_EQ(parts.m_Screen->m_State, State::Hidden);
  parts.m_Screen->Show();
  parts.m_Screen->Show();
  EXPECT_EQ(parts.m_Shows, 1);
  EXPECT_EQ(parts.m_Screen->m_State, State::Shown);
  EXPECT_TRUE(parts.m_Content->IsActiveSelf());
}

TEST(Screen, WithoutFeedbacksTheStateStillChanges) {
  Zarvo::Testing::TestWorld tw;
  auto& object = tw.Create("Bare");
  object.CreateChild("Content");
  // The screen is added without ProbeScreenParts::Build, so no feedback is assigned and the state
  // has to change without one.
  auto& screen = object.AddComponent<ProbeScreen>();
  tw.StepFrame();
  screen.Show();
  EXPECT_EQ(screen.m_State, State::Shown);
  screen.Hide();
  EXPECT_EQ(screen.m_State, State::Hidden);
}

}  // namespace

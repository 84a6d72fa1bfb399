/*
 * Checks the price text of the next map button and the game states in which the button can be
 * seen.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/gearboard/next_map_button.h"
#include "tests/flow/boot_fixture.h"

using Zarvo::Game::NextMapButton;
using State = Zarvo::Managers::GameManager::State;

namespace {

TEST(NextMapButtonText, TheCoinIconStandsForALeadingDollar) {
  struct Case {
    const char* m_Remote;
    const char* m_Shown;
  };
  // Only a dollar sign in front is cut off: "1$" keeps its own, and a lone "$" leaves an empty
  // text.
  const Case cases[] = {{"$50T", "50T"}, {"50T", "50T"}, {"$", ""}, {"", ""}, {"1$", "1$"}};
  for (const Case& c : cases) EXPECT_EQ(NextMapButton::PriceText(c.m_Remote), c.m_Shown) << c.m_Remote;
}

struct NextMapButtonTest : Zarvo::Testing::BootFixture {};

TEST_F(NextMapButtonTest, ItShowsOnlyDuringPlay) {
  Boot({}, false);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  auto* button = tw.World().FindFirstOfType<NextMapButton>();
  ASSERT_NE(button, nullptr);
  // The checks look at m_Look, because that object is switched; the button component is found even
  // while nothing shows.
  EXPECT_FALSE(button->m_Look->IsActiveSelf()) << "not over the wait for the player";
  ASSERT_TRUE(Engine::UI::Button::PressByName(tw.World(), "PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  EXPECT_TRUE(button->m_Look->IsActiveSelf());
  EXPECT_EQ(button->m_Text->GetText(), "50T");
  Zarvo::Managers::EventManager::TriggerEvent(Zarvo::Events::PlayEnd, {});
  EXPECT_FALSE(button->m_Look->IsActiveSelf()) << "not over the end screens";
}

}  // namespace

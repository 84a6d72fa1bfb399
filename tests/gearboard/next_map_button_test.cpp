/*
 * Checks what the next-map button says and when it is seen. The text tests call its static
 * functions directly, without a world. The last test boots the game and keeps one pointer to the
 * button while play begins through PlayBtn and ends through the PlayEnd event, reading m_Look at
 * each stage.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/remote_parameters.h"
#include "game/data/remote_variables.h"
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
  // Only a dollar in first place is dropped: "1$" keeps its own, and a lone "$" leaves an empty
  // label.
  const Case cases[] = {{"$50T", "50T"}, {"50T", "50T"}, {"$", ""}, {"", ""}, {"1$", "1$"}};
  for (const Case& c : cases) EXPECT_EQ(NextMapButton::PriceText(c.m_Remote), c.m_Shown) << c.m_Remote;
}

TEST(NextMapButtonText, APriceFromTheContentIsShownAbbreviatedInPlaceOfTheText) {
  struct Case {
    std::int64_t m_Price;
    const char* m_Shown;
  };
  Zarvo::Data::Remote::Parameters parameters;
  parameters.m_NextMapButtonText = "$50T";
  // A price above zero wins over the text, while 0 and -3 fall back to "$50T", shown as "50T".
  // Shortening starts at a thousand: 2500 gives 2.5K, 999 stays whole.
  for (const Case c : {Case{0, "50T"}, Case{-3, "50T"}, Case{5000000, "5M"}, Case{2500, "2.5K"}, Case{999, "999"}}) {
    parameters.m_NextMapPrice = c.m_Price;
    EXPECT_EQ(NextMapButton::LabelText(parameters), c.m_Shown) << c.m_Price;
  }
}

struct NextMapButtonTest : Zarvo::Testing::BootFixture {};

TEST_F(NextMapButtonTest, ItShowsOnlyDuringPlay) {
  Boot({}, false);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  auto* button = tw.World().FindFirstOfType<NextMapButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->m_Look->IsActiveSelf()) << "not over the wait for the player";
  ASSERT_TRUE(Engine::UI::Button::PressByName(tw.World(), "PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  EXPECT_TRUE(button->m_Look->IsActiveSelf());
  // The shipped price of the next map.
  EXPECT_EQ(button->m_Text->GetText(), NextMapButton::LabelText(Zarvo::Data::RemoteVariables::ParametersOrDefaults()));
  EXPECT_NE(button->m_Text->GetText(), Zarvo::Data::Remote::Parameters{}.m_NextMapButtonText) << "a price, not the text";
  Zarvo::Managers::EventManager::TriggerEvent(Zarvo::Events::PlayEnd, {});
  EXPECT_FALSE(button->m_Look->IsActiveSelf()) << "not over the end screens";
}

}  // namespace

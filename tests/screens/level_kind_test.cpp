#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/game_screen.h"
#include "game/ui/property_btn.h"
#include "game/ui/tutorial_screen.h"
#include "tests/screens/screens_fixture.h"

using Zarvo::Testing::ScreensFixture;
namespace UI = Zarvo::UI;

namespace {

constexpr const char* kBoardHint = "Merge gears, power the chain, earn coins";
const std::vector<std::string> kAllCards = {"Add", "Income", "Speed", "OfflineEarning"};

// A level scene named at launch is played without debug mode; the board's pieces of the game
// screen (legend, boosts) and the tutorial show only over a level with the board, the upgrade cards
// and the income rate also over a level that asks for them (the shape board); the wait screen's hint
// is the level kind's.
struct LevelKindCase {
  const char* m_Scene;  // empty: the level list's first level
  bool m_Board;
  bool m_Upgrades;
  const char* m_Hint;
  // The upgrade cards shown: those whose steps act on this level.
  std::vector<std::string> m_Cards;
};

class LevelKindTest : public ScreensFixture, public ::testing::WithParamInterface<LevelKindCase> {};

TEST_P(LevelKindTest, TheSceneAskedForIsPlayedWithTheHudOfItsKind) {
  const LevelKindCase& c = GetParam();
  Boot(c.m_Scene, false);
  ASSERT_FALSE(Remote().m_IsDebug);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  const Engine::SceneObject* hint =
      Engine::UI::Button::FindByName(tw.World(), "PlayBtn")->GetObject().FindChild("Hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->GetComponent<Engine::UI::Text>()->GetText(), c.m_Hint) << "the line under TAP TO PLAY";
  const auto& pieces = UI::GameScreen::Instance()->m_UpgradePieces;
  ASSERT_EQ(pieces.size(), 2U) << "the screen's upgrade cards and the HUD's income rate";
  EXPECT_EQ(pieces[1].Get()->IsActiveInHierarchy(), c.m_Upgrades) << "the income rate already on the wait screen";
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  tw.StepFrames(2);
  const std::string played = *c.m_Scene != '\0' ? c.m_Scene : Game().m_Levels.at(0);
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"BootScene", "UIScene", played}));

  const UI::GameScreen& screen = *UI::GameScreen::Instance();
  EXPECT_EQ(screen.m_State, UI::GameScreen::State::Shown);
  ASSERT_EQ(screen.m_BoardPieces.size(), 1U) << "the screen's board pieces";
  for (const auto& piece : screen.m_BoardPieces) EXPECT_EQ(piece.Get()->IsActiveInHierarchy(), c.m_Board);
  for (const auto& piece : screen.m_UpgradePieces) EXPECT_EQ(piece.Get()->IsActiveInHierarchy(), c.m_Upgrades);
  const auto cards = tw.World().FindAllOfType<UI::PropertyBtn>();
  for (const char* id : {"Add", "Income", "Speed", "OfflineEarning"})
    EXPECT_EQ(std::any_of(cards.begin(), cards.end(), [&](const UI::PropertyBtn* _card) { return _card->m_PropertyId == id; }),
              std::find(c.m_Cards.begin(), c.m_Cards.end(), id) != c.m_Cards.end())
        << id;
  const UI::TutorialScreen& tutorial = *UI::TutorialScreen::Instance();
  EXPECT_EQ(tutorial.m_State == UI::TutorialScreen::State::Shown, c.m_Board) << "a new game's tutorial";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelKindTest,
    ::testing::Values(LevelKindCase{"", true, true, kBoardHint, kAllCards},
                      LevelKindCase{"TestLevelScene", true, true, kBoardHint, kAllCards},
                      LevelKindCase{"RunnerLevel_1", false, false, "Drag sideways to steer, reach the finish", {}},
                      // Its shapes turn at their slots' speed and the time away pays from the gear board.
                      LevelKindCase{"ShapeBoard_1", false, true, "Merge equal shapes on the edges", {"Add", "Income"}}));

}  // namespace

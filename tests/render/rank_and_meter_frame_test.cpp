/*
 * Starts the whole game in an offscreen window, steps it until the first level is being played,
 * then checks the finish-level meter and the rank panel by what was drawn. Pixels are sampled at
 * canvas points worked out from the elements' own rectangles, and texts are looked up in the
 * painter's list. Each check keeps the same order: act on the interface, step frames so that the
 * change is drawn, read the window, then sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/kit/palette.h"
#include "game/scenes/game_launcher.h"
#include "game/ui/chance_meter.h"
#include "game/ui/completed_screen.h"
#include "game/ui/rank_ladder_settings.h"
#include "game/ui/rank_panel.h"
#include "game/ui/splash_screen.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::OffscreenWindow;
using Zarvo::Testing::Rgb;
using Zarvo::Testing::TestWorld;
namespace UI = Zarvo::UI;
using GameState = Zarvo::Managers::GameManager::State;


// The real game drawn into an offscreen window, playing its first level.
struct RankAndMeterFrame : ::testing::Test {
  // Declared before the window, which is built on this world and so must be destroyed first.
  TestWorld tw{TestWorld::Options::WithoutScene()};
  OffscreenWindow window{tw.World()};

  // Each wait or start-up step is an ASSERT, so a game that never gets to play fails here and the
  // test body is not run.
  void SetUp() override {
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), {}, error)) << error;
    Zarvo::Testing::JoinEagerPlayer();
    ASSERT_TRUE(tw.StepUntil([] { return Game().m_State == GameState::Playing; }));
    // Past the first-play tutorial, whose steps leave only what they teach touchable.
    Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = true;
    // The splash screen, drawn over everything, has gone.
    ASSERT_TRUE(tw.StepUntil([] { return !UI::SplashScreen::Instance()->GetContentRoot()->IsActiveSelf(); }));
  }
  static Zarvo::Managers::GameManager& Game() { return *Zarvo::Managers::GameManager::Instance(); }
  // The canvas pixel of a point of an element's own rectangle, in fractions of it (0.5, 0.5: centre).
  static glm::vec2 CanvasAt(const Engine::UI::RectTransform& _rect, const glm::vec2& _fraction) {
    // The fraction is resolved in the element's own space and only then mapped to the canvas. With
    // a minimum of (-50, -20) and a size of (100, 40), the fraction (0.5, 0.9) is the local point
    // (0, 16).
    return _rect.GetCanvasMatrix().Apply(_rect.GetMin() + _fraction * _rect.GetSize());
  }
  // Matches the whole text and returns the first hit, or null when nothing drawn has that text.
  // The pointer leads into the painter's list, so use it before stepping another frame.
  const Engine::Painter::DrawnText* FindText(const std::string& _text) {
    const auto& texts = Engine::Renderer::Of(tw.World()).GetPainter().Texts();
    auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& _t) { return _t.m_Text == _text; });
    return it == texts.end() ? nullptr : &*it;
  }
};

TEST_F(RankAndMeterFrame, TheNeedleIsDrawnWhereTheMeterStoppedItOverItsZones) {
  Zarvo::Data::PlayerData::Instance()->m_Data.m_InGameCurrencies.m_Coin.m_Value = 40;
  Game().FinishLevel();
  Game().CompleteLevel();
  auto& meter = *dynamic_cast<UI::ChanceMeter*>(UI::CompletedScreen::Instance()->m_ChanceMeter.Get());
  ASSERT_TRUE(tw.StepUntil([&] { return meter.m_IsWorking; }, 300));
  // Two running times, so that the needle is checked at more than one stop. The meter is started
  // again at the end of each pass.
  for (int frames : {4, 9}) {
    SCOPED_TRACE(frames);
    tw.StepFrames(frames);
    meter.StopMeter();
    // The stopped needle has to be drawn before the window is read.
    tw.StepFrames(2);
    ASSERT_TRUE(window.Read());
    const glm::vec2 needle = CanvasAt(*meter.m_Indicator.Get(), {0.5F, 0.5F});
    EXPECT_TRUE(Zarvo::Testing::Near(window.At(needle), Rgb(UI::Palette::kText))) << needle.x << "," << needle.y;
    meter.StartMeter(40);
  }
  // Every zone in its colour, above its label.
  const auto* settings = UI::ChanceMeterSettings::Instance();
  // Zones and settings are paired by index below, so their counts must agree first.
  ASSERT_EQ(meter.m_Multipliers.size(), settings->m_Zones.size());
  // The loop above left the meter running; it is stopped so that it doesn't move the needle back
  // from where the next line puts it.
  meter.StopMeter();
  meter.m_Indicator->SetAnchoredPosition({-2000.0F, 0.0F});  // out of the way
  tw.StepFrames(2);
  ASSERT_TRUE(window.Read());
  for (std::size_t i = 0; i < meter.m_Multipliers.size(); ++i) {
    SCOPED_TRACE(i);
    const glm::vec2 at = CanvasAt(*meter.m_Multipliers[i].m_Zone.Get(), {0.5F, 0.9F});
    EXPECT_TRUE(Zarvo::Testing::Near(window.At(at), Rgb(settings->m_Zones[i].m_Color)));
  }
  EXPECT_NE(FindText("x5"), nullptr);
}

TEST_F(RankAndMeterFrame, TheRankShowsInItsControlAndThePanelListsThePlayerInTheYouRow) {
  tw.StepFrames(3);
  ASSERT_TRUE(window.Read());
  const auto* rank = FindText("#50");
  ASSERT_NE(rank, nullptr);
  Engine::SceneObject* control = nullptr;
  // The object is kept rather than the button, because its rectangle is needed to tell whether the
  // rank text lies inside the control.
  for (Engine::UI::Button* button : tw.World().FindAllOfType<Engine::UI::Button>())
    if (button->GetObject().GetName() == "RankBtn") control = &button->GetObject();
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->GetComponent<Engine::UI::RectTransform>()->Contains(rank->m_Center));

  ASSERT_TRUE(Engine::UI::Button::PressByName(tw.World(), "RankBtn"));
  tw.StepFrames(2);
  ASSERT_TRUE(window.Read());
  UI::RankPanelItem& you = *UI::RankPanel::Instance()->m_RankPanelItems[4].Get();
  const auto* name = FindText("@You");
  ASSERT_NE(name, nullptr);
  const auto& row = *you.m_Container->GetComponent<Engine::UI::RectTransform>();
  EXPECT_TRUE(row.Contains(name->m_Center));
  // A point close to the row's edge, well off its middle, so that the row's own colour is read and
  // not the name's.
  const glm::ivec4 px = window.At(CanvasAt(row, {0.5F, 0.08F}));
  EXPECT_TRUE(Zarvo::Testing::Near(px, Rgb(you.m_YouColor)))
      << px.r << " " << px.g << " " << px.b << " at " << CanvasAt(row, {0.5F, 0.08F}).x << ","
      << CanvasAt(row, {0.5F, 0.08F}).y;
  EXPECT_EQ(FindText("51"), nullptr) << "no rank below the last: its row is not drawn";
}

}  // namespace

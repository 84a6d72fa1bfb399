#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/sdl_render_device.h"
#include "engine/ui/rect_transform.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/kit/palette.h"
#include "game/scenes/game_launcher.h"
#include "game/ui/currency_bar.h"
#include "game/gearboard/group_un_locker.h"
#include "tests/gearboard/gesture_driver.h"
#include "tests/render/offscreen_window.h"
#include "tests/render/pixel_probe.h"
#include "tests/support/empty_board.h"
#include "tests/support/eager_player.h"
#include "tests/support/full_board.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::OffscreenWindow;
using Zarvo::Testing::PixelProbe;
using Zarvo::Testing::Rgb;
using Zarvo::Testing::TestWorld;


// The real game from a fresh save, played up to its first level, drawn into an offscreen window.
struct GameFrameTest : ::testing::Test {
  TestWorld tw{TestWorld::Options::WithoutScene()};
  OffscreenWindow window{tw.World()};
  PixelProbe probe{tw.World(), window};

  void SetUp() override {
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    std::string error;
    ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), {}, error)) << error;
    Zarvo::Testing::JoinEagerPlayer();
    ASSERT_TRUE(tw.StepUntil([] {
      const auto* game = Zarvo::Managers::GameManager::Instance();
      return game != nullptr && game->m_State == Zarvo::Managers::GameManager::State::Playing;
    }));
  }

  Zarvo::Game::Map& ActiveMap() { return *Zarvo::Game::MapController::Find()->GetActiveMap(); }
  Zarvo::Game::GridSlot* HeadSlot() {
    for (const auto& ref : ActiveMap().m_Grid->m_Slots)
      if (ref && ref->m_isHeadSlot) return ref.Get();
    return nullptr;
  }
  // Lets the camera settle, then reads the frame.
  void Draw(int _frames = 60) {
    tw.StepFrames(_frames);
    ASSERT_TRUE(window.Read());
  }
  const Engine::Painter::DrawnText* FindText(const std::string& _text) {
    const auto& texts = Engine::Renderer::Of(tw.World()).GetPainter().Texts();
    auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& _t) { return _t.m_Text == _text; });
    return it == texts.end() ? nullptr : &*it;
  }
};

TEST_F(GameFrameTest, TheHeadGearDrawsAtItsSlotInItsLevelColour) {
  Zarvo::Game::GridSlot* head = HeadSlot();
  ASSERT_NE(head, nullptr);
  const auto* level1 = Zarvo::Game::GearPacks::TemplateAt(ActiveMap().m_GearPackList.get(), 0);
  ASSERT_NE(level1, nullptr);
  const glm::ivec4 colour = Rgb(level1->GetData().m_Color);
  const glm::vec3 at = head->GetTransform().GetPosition();
  // The gear's body, between its hub and its teeth, away from the ball on its rim.
  Zarvo::Testing::ClearActiveBoard();  // the new game's start gear
  Draw();
  EXPECT_EQ(PixelProbe::CountNear(probe.Circle(at, 0.36F), colour), 0) << "the empty slot shows no gear";

  head->CreateAndPlace(level1->GetId());
  ASSERT_NE(head->m_PlacedGear.Get(), nullptr);
  Draw();
  EXPECT_GE(PixelProbe::CountNear(probe.Circle(at, 0.36F), colour), 7);
  EXPECT_NE(FindText("1"), nullptr) << "the level number";
}

TEST_F(GameFrameTest, TheCoinBarShowsTheCoinsAbbreviated) {
  Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value = 12345;
  Draw(120);  // the bar counts up to the coins
  const auto* coins = FindText("12.3K");
  ASSERT_NE(coins, nullptr);
  const auto* bar = tw.World().FindFirstOfType<Zarvo::UI::CurrencyBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GetObject().GetComponent<Engine::UI::RectTransform>()->Contains(coins->m_Center));
  // Its glyphs are on the screen: the text colour shows inside the text's box.
  int lit = 0;
  const glm::ivec2 lo(coins->m_Center - 0.5F * coins->m_Size);
  for (int y = lo.y; y < lo.y + static_cast<int>(coins->m_Size.y); ++y)
    for (int x = lo.x; x < lo.x + static_cast<int>(coins->m_Size.x); ++x)
      lit += Zarvo::Testing::Near(window.At(x, y), Rgb(Zarvo::UI::Palette::kText), 24) ? 1 : 0;
  EXPECT_GT(lit, 50);
}

// The start gear carried with the mouse over the first locked group: its body shows over the
// group's panel, where nothing of the gear showed before.
TEST_F(GameFrameTest, ACarriedGearDrawsOverALockedGroupsPanel) {
  // Past the first-play tutorial, whose steps leave only what they teach touchable.
  Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = true;
  tw.StepFrame();
  Zarvo::Game::GridSlot* head = HeadSlot();
  ASSERT_NE(head, nullptr);
  const Zarvo::Game::Gear* gear = head->m_PlacedGear.Get();
  ASSERT_NE(gear, nullptr) << "a new game's start gear";
  const glm::ivec4 colour = Rgb(gear->m_Color);
  const auto& group = *ActiveMap().m_Grid->m_GroupUnLockers.front().Get();
  ASSERT_NE(group.m_State, Zarvo::Game::GroupUnLocker::State::Hide);
  // The left of the panel, beside its price button.
  const glm::vec3 over = group.m_GridSlots.front()->GetTransform().GetPosition();
  Draw();
  ASSERT_EQ(PixelProbe::CountNear(probe.Circle(over, 0.36F), colour), 0) << "the panel alone";

  Zarvo::Testing::GestureDriver finger(tw);
  finger.UseMouse(true);
  using Kind = Engine::PointerEvent::Kind;
  const glm::vec3 start = gear->GetTransform().GetPosition();
  finger.Pointer(Kind::Down, start);
  finger.Pointer(Kind::Move, start + glm::vec3(0.3F, 0.3F, 0.0F));
  finger.Pointer(Kind::Move, over);
  Draw(2);
  EXPECT_GE(PixelProbe::CountNear(probe.Circle(over, 0.36F), colour), 7) << "the carried gear over the panel";
  finger.Pointer(Kind::Up, over);
}

// The real game's full board, turning: each frame made from the kept picture is the frame drawn
// whole, both when the picture is made and when it is copied in.
TEST_F(GameFrameTest, TheTurningFullBoardLooksTheSameWithItsStillPartKept) {
  ASSERT_NE(Zarvo::Testing::FillActiveBoard(), nullptr);
  tw.StepFrames(120);  // until the chain turns

  Engine::SdlRenderDevice& device = window.Get().GetDevice();
  Engine::Renderer& renderer = Engine::Renderer::Of(tw.World());
  for (int framesKept : {2, 3, 40}) {
    SCOPED_TRACE(std::to_string(framesKept) + " frames with the picture kept");
    device.SetKeepsStillPicture(true);
    tw.StepFrames(framesKept);
    EXPECT_GT(device.StillShapesLastFrame(), 0U);
    ASSERT_TRUE(window.Read());
    const std::vector<std::uint8_t> kept = window.Pixels();
    device.SetKeepsStillPicture(false);
    renderer.RenderFrame();
    ASSERT_TRUE(window.Read());
    EXPECT_EQ(Zarvo::Testing::DifferentPixels(kept, window.Pixels()), 0);
  }
}

}  // namespace

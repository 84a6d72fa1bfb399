#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/input/gesture_input.h"
#include "engine/input/input_script_player.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/scenes/game_launcher.h"
#include "tests/render/offscreen_window.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Testing::TestWorld;


// The real game with two level 1 gears in the first two inventory slots, played by an input
// script; in a window as a screenshot run has (540 by 960), or headless without pictures. When
// _script is empty, it is written first: a drag from the first gear onto the second, in script
// pixels. The answer: the level of the gear in the second slot afterwards, and how many gears the
// board holds.
std::string DragInventoryGears(bool _window, std::string& _script) {
  TestWorld tw{TestWorld::Options::WithoutScene()};
  std::optional<Zarvo::Testing::OffscreenWindow> window;
  if (_window) {
    window.emplace(tw.World());
    if (!window->IsOpen()) return "no window: " + window->Error();
  }
  std::string error;
  if (!Zarvo::Game::SetUpGame(tw.World(), {}, error)) return error;
  Zarvo::Testing::JoinEagerPlayer();
  if (!tw.StepUntil([] {
        const auto* game = Zarvo::Managers::GameManager::Instance();
        return game != nullptr && game->m_State == Zarvo::Managers::GameManager::State::Playing;
      }))
    return "no play";
  Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = true;
  Zarvo::Game::Map& map = *Zarvo::Game::MapController::Find()->GetActiveMap();
  Zarvo::Game::Grid& grid = *map.m_Grid.Get();
  const auto* level1 = Zarvo::Game::GearPacks::TemplateAt(map.m_GearPackList.get(), 0);
  Zarvo::Game::MergeSlot& from = *grid.m_MergeSlots.at(0).Get();
  Zarvo::Game::MergeSlot& to = *grid.m_MergeSlots.at(1).Get();
  for (Zarvo::Game::MergeSlot* slot : {&from, &to})
    if (slot->m_PlacedGear.Get() == nullptr) slot->CreateAndPlace(level1->GetId());
  tw.StepFrames(60);  // the camera settles on the board

  if (_script.empty()) {
    auto& cameras = Engine::CameraSystem::Of(tw.World());
    const glm::vec2 screen = cameras.GetScreenSize();
    auto scriptPixels = [&](const glm::vec3& _world) {
      const glm::vec3 s = cameras.GetWorldCamera()->WorldToScreenPoint(_world);
      const glm::vec2 pixel(s.x, screen.y - s.y);
      return pixel * Engine::InputScriptPlayer::kScriptSize / screen;
    };
    // The carried gear floats above the finger: the finger stops below the target.
    const glm::vec2 a = scriptPixels(from.GetTransform().GetPosition());
    const glm::vec2 b = scriptPixels(to.GetTransform().GetPosition() - glm::vec3(0.0F, 1.0F, 0.0F));
    std::ostringstream text;
    text << "0.2 drag " << a.x << ' ' << a.y << ' ' << b.x << ' ' << b.y << " 0.5\n";
    _script = text.str();
  }
  auto player = std::make_unique<Engine::InputScriptPlayer>();
  if (!player->Load(_script, "drag")) return "bad script";
  Engine::GestureInput::Of(tw.World()).AddSource(std::move(player));
  tw.StepRealSeconds(1.5);
  const Zarvo::Game::Gear* merged = to.m_PlacedGear.Get();
  return "level " + std::to_string(merged != nullptr ? merged->m_Level : 0) + ", " +
         std::to_string(grid.m_Gears.size()) + " gears";
}

TEST(ScriptCoordinates, TheSameDragMergesTheSameGearsWithAndWithoutPictures) {
  std::string script;
  EXPECT_EQ(DragInventoryGears(true, script), "level 2, 2 gears") << script;  // and the start gear
  EXPECT_EQ(DragInventoryGears(false, script), "level 2, 2 gears") << script;
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "game/core/event_manager.h"
#include "game/data/gear_pack_list.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/gearboard/starter.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/gear_board_builder.h"
#include "tests/gearboard/gesture_driver.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// A gear board in a bare test world: the event bus, the upgrades over the authored remote
// configuration, a fresh save, and maps built either from the real content or from a layout made
// in the test. No game manager: the game is not in its Playing state.
struct BoardFixture : ::testing::Test {
  TestWorld tw;
  Engine::SceneObject* level = nullptr;
  Game::MapController* controller = nullptr;

  void SetUp() override {
    Game::RegisterGameAssetTypes();
    tw.Create("EventManager").AddComponent<Managers::EventManager>();
    tw.Create("IncrementalManager").AddComponent<IncrementalIdle::IncrementalManager>().Init();
    level = &tw.Create("Level");
  }

  // Every map of content/levels/maps, with the board's controls.
  void BuildContentBoard() {
    auto& mapController = level->CreateChild("MapController");
    Game::GearBoardBuilder::BuildLevelBoard(*level, mapController);
    controller = mapController.GetComponent<Game::MapController>();
  }
  // One map of a layout made here, over a pack made here (or the real circle pack).
  Game::Map& BuildMap(const Game::MapLayout::Data& _layout, std::shared_ptr<Data::GearPackList> _pack = nullptr) {
    if (controller == nullptr) controller = &level->CreateChild("MapController").AddComponent<Game::MapController>();
    if (!_pack) _pack = Game::GearPacks::Find(tw.World().GetAssets(), "GearPack_Circle");
    auto& map = Game::GearBoardBuilder::BuildMap(controller->GetObject(), _layout, std::move(_pack));
    controller->m_Maps.emplace_back(&map);
    return map;
  }
  // A rectangle of unlocked slots, the head slot at (1, 1) and the starter beside it.
  static Game::MapLayout::Data Rectangle(int _width, int _height, int _mergeSlots = 3) {
    Game::MapLayout::Data layout;
    layout.m_Id = "Map_Test";
    layout.m_GridSize = {static_cast<float>(_width), static_cast<float>(_height)};
    for (int y = 1; y <= _height; ++y)
      for (int x = 1; x <= _width; ++x)
        layout.m_Slots.push_back({"Slot_" + std::to_string(x) + "_" + std::to_string(y),
                                  {static_cast<float>(x), static_cast<float>(y)},
                                  x == 1 && y == 1,
                                  1.0F});
    for (int i = 0; i < _mergeSlots; ++i)
      layout.m_MergeSlots.push_back({"Slot_M" + std::to_string(i + 1), {1.25F * static_cast<float>(i), -2.0F}});
    return layout;
  }

  // As the first "PlayStart" does: records repaired, the saved map activated.
  void Activate(int _index = 0) {
    controller->CheckNullDatas();
    controller->SetMap(_index);
  }
  Game::Map& ActiveMap() { return *controller->GetActiveMap(); }
  Game::Grid& Grid() { return *ActiveMap().m_Grid.Get(); }
  Game::Starter& Starter() { return *ActiveMap().m_Starter.Get(); }
  Game::GridSlot* Slot(float _x, float _y) {
    for (const auto& ref : Grid().m_Slots)
      if (Game::GridSlot* slot = ref.Get(); slot && slot->m_Coordinate == glm::vec2(_x, _y)) return slot;
    return nullptr;
  }
  Game::MergeSlot& MergeSlot(int _index) { return *Grid().m_MergeSlots[static_cast<std::size_t>(_index)].Get(); }
  // A gear of a level put into a slot as a restored save would.
  Game::Gear* Put(Game::BaseGridSlot* _slot, int _level) {
    _slot->SetState(Game::BaseGridSlot::State::Unlocked);
    _slot->CreateAndPlace(Game::GearPacks::TemplateAt(ActiveMap().m_GearPackList.get(), _level - 1)->GetId());
    return _slot->m_PlacedGear.Get();
  }
  // Lets the placement's re-synchronisation (0.15 s, then 0.1 s) finish.
  void Settle() { tw.StepSeconds(0.4); }
  // Activated and started: slots have found their neighbours, the grid its serpentine order, and
  // the grid's first re-synchronisation (0.5 s after it started) is over.
  void ActivateAndStart(int _index = 0) {
    Activate(_index);
    tw.StepSeconds(0.7);
  }

  // A world camera that cuts at once to the map's view, for picking and dragging.
  Engine::Camera* camera = nullptr;
  void AddCamera() {
    auto& object = tw.Create("Main Camera");
    object.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    camera = &object.AddComponent<Engine::Camera>(Engine::Camera::Kind::World);
    Engine::CameraSystem::Of(tw.World()).SetBlendSeconds(0.0F);
  }
  GestureDriver finger{tw};
  void Pointer(Engine::PointerEvent::Kind _kind, const glm::vec3& _world) { finger.Pointer(_kind, _world); }
  void Drag(const Game::Gear& _gear, std::initializer_list<glm::vec3> _over) { finger.Drag(_gear, _over); }
  glm::vec3 At(const Game::BaseGridSlot* _slot) { return _slot->m_PlacementContainer->GetTransform().GetPosition(); }

  Data::PlayerData& Save() { return *Data::PlayerData::Instance(); }
  std::int64_t Coins() { return Save().m_Data.m_Currencies.m_Coin.m_Value; }
  // Frames of one starter revolution at time scale 1 (360 / 135 s at 60 frames a second).
  static constexpr int kRevolutionFrames = 160;
};

}  // namespace Zarvo::Testing

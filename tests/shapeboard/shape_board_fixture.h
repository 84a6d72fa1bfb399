#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/camera_target_group.h"
#include "engine/core/json.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_call.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/input/gesture_input.h"
#include "game/core/event_manager.h"
#include "game/data/incremental_manager.h"
#include "game/data/local_publisher.h"
#include "game/data/local_services.h"
#include "game/data/player_data.h"
#include "game/flow/level_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/shape_board_builder.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/shape_inner.h"
#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/shape_template.h"
#include "game/shapeboard/slot_inner.h"
#include "game/shapeboard/slot_main.h"
#include "game/shapeboard/slot_merge.h"
#include "tests/gearboard/gesture_driver.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// The shape board of the content (or of a save made in the test) in a bare test world: the event
// bus, the upgrades over the authored remote configuration, the local publisher, a level manager
// in its idle state, and a world camera that cuts at once. No game manager: the game is not in its
// Playing state.
struct ShapeBoardFixture : ::testing::Test {
  using State = Game::BaseSlot::State;
  using SubState = Game::BaseSlot::SubState;

  TestWorld tw;
  Managers::LevelManager* manager = nullptr;
  Game::GridController* board = nullptr;
  GestureDriver finger{tw};

  void SetUp() override {
    Game::RegisterGameAssetTypes();
    Data::InstallLocalServices(tw.World());
    tw.Create("EventManager").AddComponent<Managers::EventManager>();
    tw.Create("IncrementalManager").AddComponent<IncrementalIdle::IncrementalManager>().Init();
    auto& cameraObject = tw.Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    cameraObject.AddComponent<Engine::Camera>(Engine::Camera::Kind::World);
    Engine::CameraSystem::Of(tw.World()).SetBlendSeconds(0.0F);
  }

  // The content's board below a level manager, started (restored) by the next frames. A new save
  // gets a free shape in the first merge slot (one shape alone pays nothing); the tests that look
  // at other things take it away unless asked to keep it.
  void Build(bool _keepFreeShape = false) {
    auto& root = tw.Create("Level");
    manager = &root.CreateChild("LevelManager").AddComponent<Managers::LevelManager>();
    const auto layout = Game::ShapeBoardBuilder::FindLayout(tw.World(), Game::ShapeBoardBuilder::kSceneName);
    ASSERT_TRUE(layout);
    board = &Game::ShapeBoardBuilder::BuildBoard(root, layout->m_Data);
    manager->m_MapControllerObject = &board->GetObject();
    manager->m_GridController = board;
    manager->m_CameraTargetGroup = board->GetObject().GetComponent<Engine::CameraTargetGroup>();
    Game::ShapeBoardBuilder::BuildControls(root);
    tw.StepFrames(2);
    if (_keepFreeShape || board->m_MainShapes.size() != 2) return;
    board->RemoveShape(ShapeOn("Slot_M1"));
    tw.StepFrames(2);
  }

  Data::PlayerData& Save() { return *Data::PlayerData::Instance(); }
  std::vector<Data::Local::SlotData::SlotProperty>& Records() { return Save().m_Data.m_SlotData.m_Data; }
  // A save record for a slot (before Build), as a restored game would have it.
  void Record(const std::string& _id, int _state, const std::string& _shape = "") {
    Data::Local::SlotData::SlotProperty record;
    record.m_Id = _id;
    record.m_State = _state;
    record.m_PlacementItemId = _shape;
    Records().push_back(record);
  }
  std::int64_t& Coins() { return Save().m_Data.m_Currencies.m_Coin.m_Value; }

  Game::BaseSlot* Slot(const std::string& _id) {
    const auto find = [&](const auto& _slots) -> Game::BaseSlot* {
      for (const auto& ref : _slots)
        if (ref && ref->m_Id == _id) return ref.Get();
      return nullptr;
    };
    if (auto* slot = find(board->m_InnerSlots)) return slot;
    if (auto* slot = find(board->m_MainHorizontalSlots)) return slot;
    if (auto* slot = find(board->m_MainVerticalSlots)) return slot;
    return find(board->m_MergeSlots);
  }
  Game::Slot_Inner& Inner(const std::string& _id) { return *dynamic_cast<Game::Slot_Inner*>(Slot(_id)); }
  Game::Shape_Main* ShapeOn(const std::string& _id) {
    Game::BaseSlot* slot = Slot(_id);
    return slot != nullptr ? dynamic_cast<Game::Shape_Main*>(slot->m_PlacedShape.Get()) : nullptr;
  }
  Game::Shape_Inner* InnerShapeOn(const std::string& _id) {
    return dynamic_cast<Game::Shape_Inner*>(Slot(_id)->m_PlacedShape.Get());
  }
  // A shape of a level put on a slot as a restore would.
  Game::Shape_Main* Put(const std::string& _slot, int _level) {
    return board->CreateMainShape(board->GetMainShape(_level - 1)->GetId(), Slot(_slot));
  }
  std::vector<std::string> Ids(const std::vector<Game::ShapeTemplate*>& _shapes) {
    std::vector<std::string> ids;
    for (const auto* shape : _shapes) ids.push_back(shape->GetId());
    return ids;
  }
  // Counts the plays of the board's income feedback.
  int incomeFeedbacks = 0;
  void CountIncomeFeedbacks() {
    auto& sequence = board->GetObject().CreateChild("CountedIncome").AddComponent<Engine::FeedbackSequence>();
    sequence.AddStep<Engine::FeedbackCall>().m_Action = [this] { ++incomeFeedbacks; };
    board->m_IncomeFeedbacks = &sequence;
  }

  // The coin transactions the publisher recorded, as (amount, source).
  std::vector<std::pair<std::int64_t, std::string>> Transactions() {
    auto* publisher = Data::LocalPublisher::Find();
    publisher->GetAnalyticsFile().Flush();
    std::ifstream in(publisher->GetAnalyticsFile().GetPath());
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (std::string line; std::getline(in, line);) {
      Engine::Json json;
      std::string error;
      if (!Engine::ParseJson(line, json, error) || json.value("kind", "") != "transaction") continue;
      out.emplace_back(json.at("amount").get<std::int64_t>(), json.at("source").get<std::string>());
    }
    return out;
  }

  // A touch (or the mouse) from a shape's place to a world point, let go there.
  void Carry(const glm::vec3& _from, const glm::vec3& _to) {
    using Kind = Engine::PointerEvent::Kind;
    finger.Pointer(Kind::Down, _from);
    finger.Pointer(Kind::Move, _from + glm::vec3(0.3F, 0.3F, 0.0F));
    finger.Pointer(Kind::Move, _to);
    finger.Pointer(Kind::Up, _to);
  }
  glm::vec3 At(const std::string& _slot) { return Slot(_slot)->GetTransform().GetPosition(); }
};

}  // namespace Zarvo::Testing

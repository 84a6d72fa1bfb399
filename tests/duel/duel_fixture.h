#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/gesture_input.h"
#include "game/duel/bullet.h"
#include "game/duel/duel_controller.h"
#include "game/duel/duel_player_ai.h"
#include "game/duel/duel_player_you.h"
#include "game/duel/shape_duel.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "tests/screens/screens_fixture.h"

namespace Zarvo::Testing {

// The real game playing its first level, with the board set by the test and the duel at hand.
struct DuelFixture : ScreensFixture {
  void SetUp() override {
    BootAndPlay();
    Data().m_Data.m_isTutorialCompleted = true;
  }

  Managers::LevelManager& Level() { return *Managers::LevelManager::Instance(); }
  Game::DuelController& Duel() { return *Level().m_DuelControllerObject->GetComponent<Game::DuelController>(); }
  Game::DuelPlayer_You& You() { return *Duel().m_DuelPlayer_You.Get(); }
  Game::DuelPlayer_AI& AI() { return *Duel().m_DuelPlayer_AI.Get(); }
  Game::Map& ActiveMap() { return *Game::MapController::Find()->GetActiveMap(); }
  Game::Grid& Grid() { return *ActiveMap().m_Grid.Get(); }

  // Exactly these gear levels on the board (grid slots first, then the inventory), as a save would
  // restore them.
  void SetBoard(const std::vector<int>& _levels) {
    Game::Grid& grid = Grid();
    for (const auto& ref : std::vector<Engine::Ref<Game::Gear>>(grid.m_Gears))
      if (Game::Gear* gear = ref.Get()) {
        if (Game::BaseGridSlot* slot = gear->m_PlacedSlot.Get()) slot->EmptyIt();
        grid.RemoveGear(gear);
      }
    tw.StepFrames(1);
    std::vector<Game::BaseGridSlot*> slots;
    for (const auto& slot : grid.m_Slots) slots.push_back(slot.Get());
    for (const auto& slot : grid.m_MergeSlots) slots.push_back(slot.Get());
    std::size_t next = 0;
    for (int level : _levels) {
      ASSERT_LT(next, slots.size()) << "the board has no room for " << _levels.size() << " gears";
      Game::BaseGridSlot* slot = slots[next++];
      slot->SetState(Game::BaseGridSlot::State::Unlocked);
      slot->CreateAndPlace(Game::GearPacks::TemplateAt(ActiveMap().m_GearPackList.get(), level - 1)->GetId());
    }
    tw.StepFrames(1);
  }
  // Every opponent difficulty at this percent.
  // Every opponent at _percent of the board plus _extraLevels, whatever the content ships.
  void SetPercent(int _percent, int _extraLevels = 0) {
    for (auto& entry : Data::RemoteVariables::Instance()->m_DuelAIRemoteDatas.m_Data) {
      entry.m_Percent = _percent;
      entry.m_ExtraLevels = _extraLevels;
    }
  }
  void SetArmyRepeatsPack(bool _repeats) {
    Data::RemoteVariables::Instance()->m_Parameters.m_DuelArmyRepeatsPack = _repeats;
  }

  static std::vector<int> Levels(const Game::BaseDuelPlayer& _side) {
    std::vector<int> levels;
    for (const auto& ref : _side.m_DuelShapes)
      if (const Game::Shape_Duel* shape = ref.Get(); shape != nullptr && shape->IsLive())
        levels.push_back(shape->GetLevel());
    return levels;
  }
  // Past the 3-2-1-Go: both sides fight.
  void PastCountdown() {
    ASSERT_TRUE(tw.StepUntil([&] { return You().m_isActive; }, 400));
  }
  // As the DUEL button does, whatever the board holds.
  void StartDuel() {
    Level().StartDuel();
    tw.StepFrames(1);
  }
  // After the end screen's button: the next (or the same) level played again.
  void PlayAgain(const char* _button) {
    ASSERT_TRUE(tw.StepUntil([&] { return Press(_button); }, 600)) << _button;
    ASSERT_TRUE(InState(State::WaitingPlayerAct, 1200));
    ASSERT_TRUE(Press("PlayBtn"));
    ASSERT_TRUE(InState(State::Playing));
    tw.StepFrames(2);
  }
  // Takes every shape of a side out, as enough hits would.
  void Wipe(Game::BaseDuelPlayer& _side) {
    for (const auto& ref : _side.m_DuelShapes)
      if (Game::Shape_Duel* shape = ref.Get()) shape->SetShapeLevel(0);
  }
  int Bullets() { return static_cast<int>(tw.World().FindAllOfType<Game::Bullet>().size()); }
  void Touch(const glm::vec2& _window) {
    auto& input = Engine::GestureInput::Of(tw.World());
    input.Push({Engine::PointerEvent::Kind::Down, 1, _window});
    input.Push({Engine::PointerEvent::Kind::Up, 1, _window});
  }
};

}  // namespace Zarvo::Testing

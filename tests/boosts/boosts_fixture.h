#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "game/economy/ads_manager.h"
#include "game/economy/base_boost.h"
#include "game/economy/boost_controller.h"
#include "game/economy/boost_indicator.h"
#include "game/economy/boost_pop_up.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/ui/game_screen.h"
#include "tests/screens/screens_fixture.h"

namespace Zarvo::Testing {

// The real game playing its first level with the tutorial done and rewarded videos answered as
// the test scripts them; only the boost under test offers itself (the others wait for ever).
struct BoostsFixture : ScreensFixture {
  void Play(const std::string& _ads = {}) {
    BootAndPlay(_ads);
    Data().m_Data.m_isTutorialCompleted = true;
    ScriptAds();
    tw.StepFrames(2);  // the boosts have set themselves up
  }

  template <class T>
  T& Boost() {
    T* boost = tw.World().FindFirstOfType<T>();
    EXPECT_NE(boost, nullptr);
    return *boost;
  }
  // Leaves only _boost on its cooldown: every other boost waits far longer.
  void Only(const UI::BaseBoost& _boost) {
    for (UI::BaseBoost* other : tw.World().FindAllOfType<UI::BaseBoost>())
      if (other != &_boost) other->m_Cooldown = 1.0e6F;
  }
  UI::BoostController& Controller() {
    return *dynamic_cast<UI::BoostController*>(UI::GameScreen::Instance()->m_BoostController.Get());
  }
  std::vector<UI::BoostIndicator*> Indicators() { return tw.World().FindAllOfType<UI::BoostIndicator>(); }
  bool Visible(const std::string& _name) {
    for (auto* button : tw.World().FindAllOfType<Engine::UI::Button>(true))
      if (button->GetObject().GetName() == _name) return button->GetObject().IsActiveInHierarchy();
    return false;
  }
  Data::Local::BoostData::Data& Record(const UI::BaseBoost& _boost) { return *_boost.GetPlayerData(); }
  // The boost is due: its cooldown is over and its first-time popup has been seen.
  void Due(UI::BaseBoost& _boost) {
    Only(_boost);
    Record(_boost).m_ShownCounter = 1;
    _boost.m_Timer = _boost.m_Cooldown;
    tw.StepFrame();
  }
  float TimeScale() { return tw.Time().TimeScale(); }
  Game::TapTapController& Tap() { return *Game::TapTapController::Instance(); }

  Game::Grid& Grid() { return *Game::MapController::Find()->GetActiveMap()->m_Grid.Get(); }
  Game::GridSlot* Slot(float _x, float _y) {
    for (const auto& ref : Grid().m_Slots)
      if (ref->m_Coordinate == glm::vec2(_x, _y)) return ref.Get();
    return nullptr;
  }
  Game::MergeSlot& Inventory(int _index) { return *Grid().m_MergeSlots[static_cast<std::size_t>(_index)].Get(); }
  Game::Gear* Place(const std::string& _gearId, Game::BaseGridSlot* _slot) {
    Grid().CreateAndPlace(_gearId, _slot);
    return _slot->m_PlacedGear.Get();
  }
  // A gear taken off the board, as a finger carrying it away would: its slot is emptied first.
  void Remove(Game::Gear* _gear) {
    if (_gear == nullptr) return;
    if (Game::BaseGridSlot* slot = _gear->m_PlacedSlot.Get()) slot->EmptyIt();
    Grid().RemoveGear(_gear);
  }
  // Two gears of a level merged on the head slot, the second one carried there from the inventory.
  Game::Gear* MergeOnHead(const std::string& _gearId) {
    Remove(Slot(1, 1)->m_PlacedGear.Get());
    Game::Gear* to = Place(_gearId, Slot(1, 1));
    Game::Gear* from = Place(_gearId, &Inventory(2));
    Inventory(2).EmptyIt();
    Grid().MergeGears(from, to);
    tw.StepFrame();
    return Slot(1, 1)->m_PlacedGear.Get();
  }
  void FillInventory(const std::string& _gearId) {
    for (std::size_t i = 0; i < Grid().m_MergeSlots.size(); ++i)
      if (!Inventory(static_cast<int>(i)).m_PlacedGear) Place(_gearId, &Inventory(static_cast<int>(i)));
  }
  std::vector<std::string> InventoryIds() {
    std::vector<std::string> ids;
    for (const auto& slot : Grid().m_MergeSlots) ids.push_back(slot->m_PlacedGear ? slot->m_PlacedGear->m_Id : "");
    return ids;
  }
};

}  // namespace Zarvo::Testing

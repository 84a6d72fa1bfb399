#include "game/scenes/gear_board_builder.h"

#include <map>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"
#include "game/data/gear_pack_list.h"
#include "game/gearboard/board_geometry.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/drag_controller.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_line_multiplier.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/grid_slot_modifier.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/income_per_second_for_gear.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/gearboard/next_map_button.h"
#include "game/gearboard/starter.h"
#include "game/gearboard/tap_tap_controller.h"

namespace Zarvo::Game {

namespace {

using Geometry = BoardGeometry;

void RegisterLayoutTypes() {
  Engine::AssetTypes::Register<MapLayout>("MapLayout");
  Engine::AssetTypes::Register<MapList>("MapList");
}

// A display object of a state: shown while the state has its index.
std::vector<Engine::Ref<Engine::SceneObject>> StateDisplays(Engine::SceneObject& _parent,
                                                            std::initializer_list<const char*> _names, int _shown) {
  std::vector<Engine::Ref<Engine::SceneObject>> displays;
  int index = 0;
  for (const char* name : _names) {
    auto& display = _parent.CreateChild(name);
    display.SetActive(index++ == _shown);
    displays.emplace_back(&display);
  }
  return displays;
}

template <class SlotType>
SlotType& BuildSlot(Engine::SceneObject& _parent, const std::string& _id, const glm::vec2& _position) {
  Engine::World& world = _parent.GetWorld();
  auto& object = _parent.CreateChild(_id);
  object.GetTransform().SetLocalPosition({_position, Geometry::kSlotDepth});
  object.SetLayer(BoardLayers::Slot(world));
  auto& slot = object.AddComponent<SlotType>();
  slot.m_Id = _id;
  slot.m_Modifier = &object.template AddComponent<GridSlotModifier>();
  object.template AddComponent<Engine::BoxCollider>(glm::vec2(Geometry::kSlotSize));
  auto& container = object.CreateChild("Placement");
  container.GetTransform().SetLocalPosition({0.0F, 0.0F, -Geometry::kSlotDepth});
  slot.m_PlacementContainer = &container;
  slot.m_States = StateDisplays(object, {"Hide", "Locked", "LockedAndForSale", "Unlocked"},
                                static_cast<int>(BaseGridSlot::State::Locked));
  auto& highlight = object.CreateChild("Highlight");
  highlight.SetActive(false);
  slot.m_HighlightObject = &highlight;
  return slot;
}

template <class T>
std::vector<Engine::Ref<GridSlot>> SlotsNamed(const std::map<std::string, GridSlot*>& _slots,
                                              const std::vector<std::string>& _ids, const T& _owner,
                                              const std::string& _mapId) {
  std::vector<Engine::Ref<GridSlot>> found;
  for (const std::string& id : _ids) {
    auto it = _slots.find(id);
    if (it == _slots.end()) {
      Engine::Log::Warning("Map \"" + _mapId + "\": " + _owner.m_Id + " names no slot \"" + id + "\"");
      continue;
    }
    found.emplace_back(it->second);
  }
  return found;
}

glm::vec2 Centre(const std::vector<Engine::Ref<GridSlot>>& _slots) {
  glm::vec2 sum(0.0F);
  for (const auto& slot : _slots) sum += glm::vec2(slot->GetTransform().GetLocalPosition());
  return _slots.empty() ? sum : sum / static_cast<float>(_slots.size());
}

Engine::UI::Text& Label(Engine::SceneObject& _parent, const char* _name) {
  return _parent.CreateChild(_name).AddComponent<Engine::UI::Text>();
}

}  // namespace

Map& GearBoardBuilder::BuildMap(Engine::SceneObject& _parent, const MapLayout::Data& _layout,
                                std::shared_ptr<Data::GearPackList> _pack) {
  auto& object = _parent.CreateChild(_layout.m_Id);
  auto& map = object.AddComponent<Map>();
  map.m_Id = _layout.m_Id;
  map.m_GearPackList = std::move(_pack);
  auto& container = object.CreateChild("Container");
  container.SetActive(false);
  map.m_Container = &container;
  map.m_VCam = &container.CreateChild("VirtualCamera");

  auto& gridObject = container.CreateChild("Grid");
  auto& grid = gridObject.AddComponent<Grid>();
  grid.m_GridSize = _layout.m_GridSize;
  grid.m_SlotSpace = _layout.m_SlotSpace;
  grid.m_MergeSlotCount = static_cast<int>(_layout.m_MergeSlots.size());
  grid.m_LineMultipliersXpos = _layout.m_LineMultipliersXpos;
  map.m_Grid = &grid;

  std::map<std::string, GridSlot*> byId;
  int heads = 0;
  auto& slots = gridObject.CreateChild("Slots");
  for (const MapLayout::Slot& entry : _layout.m_Slots) {
    auto& slot = BuildSlot<GridSlot>(slots, entry.m_Id, _layout.PositionOf(entry.m_Coordinate));
    slot.m_Coordinate = entry.m_Coordinate;
    slot.m_isHeadSlot = entry.m_isHeadSlot;
    if (entry.m_IncomeMultiplier != 1.0F) slot.m_Modifier->m_IncomeMultiplier = entry.m_IncomeMultiplier;
    auto& active = slot.GetObject().CreateChild("PowerActive");
    active.SetActive(false);
    slot.testObj = &active;
    auto& waiting = slot.GetObject().CreateChild("PowerWaiting");
    waiting.SetActive(false);
    slot.testObj2 = &waiting;
    heads += entry.m_isHeadSlot ? 1 : 0;
    if (!byId.emplace(entry.m_Id, &slot).second)
      Engine::Log::Warning("Map \"" + _layout.m_Id + "\": slot id \"" + entry.m_Id + "\" is used twice");
    grid.m_Slots.emplace_back(&slot);
  }
  if (heads != 1)
    Engine::Log::Warning("Map \"" + _layout.m_Id + "\" has " + std::to_string(heads) + " head slots; one is expected");

  auto& mergeSlots = gridObject.CreateChild("MergeSlots");
  for (const MapLayout::MergeSlot& entry : _layout.m_MergeSlots)
    grid.m_MergeSlots.emplace_back(&BuildSlot<MergeSlot>(mergeSlots, entry.m_Id, entry.m_Position));

  auto& lines = gridObject.CreateChild("LineMultipliers");
  for (const MapLayout::LineMultiplier& entry : _layout.m_LineMultipliers) {
    auto& lineObject = lines.CreateChild(entry.m_Id);
    auto& line = lineObject.AddComponent<GridLineMultiplier>();
    line.m_Id = entry.m_Id;
    line.m_Prefix = entry.m_Prefix;
    line.m_Multiplier = entry.m_Multiplier;
    line.m_ReleatedSlots = SlotsNamed(byId, entry.m_Slots, line, _layout.m_Id);
    const glm::vec2 centre = Centre(line.m_ReleatedSlots);
    lineObject.GetTransform().SetLocalPosition({_layout.m_LineMultipliersXpos, centre.y, 0.0F});
    line.m_States = StateDisplays(lineObject, {"Hide", "Lock", "LockedAndForSale", "Unlocked"},
                                  static_cast<int>(GridLineMultiplier::State::LockedAndForSale));
    line.m_SubStates = StateDisplays(lineObject, {"BoostOn", "BoostOff"}, 1);
    line.m_MultiplyTexts.emplace_back(&Label(lineObject, "Multiplier"));
    grid.m_LineMultipliers.emplace_back(&line);
  }

  auto& groups = gridObject.CreateChild("GroupUnlockers");
  for (const MapLayout::GroupUnLocker& entry : _layout.m_GroupUnLockers) {
    auto& groupObject = groups.CreateChild(entry.m_Id);
    auto& group = groupObject.AddComponent<GroupUnLocker>();
    group.m_Id = entry.m_Id;
    group.m_StartState = static_cast<GroupUnLocker::State>(entry.m_StartState);
    group.m_Cost = entry.m_Cost;
    group.m_GridSlots = SlotsNamed(byId, entry.m_Slots, group, _layout.m_Id);
    const glm::vec2 centre = Centre(group.m_GridSlots);
    groupObject.GetTransform().SetLocalPosition({centre, -0.2F});
    group.m_States = StateDisplays(groupObject, {"Open", "CoinOffer", "FreeOffer"},
                                   static_cast<int>(GroupUnLocker::State::UnlockMethodCoin));
    group.m_ActiveStates = StateDisplays(groupObject, {"Affordable", "NotAffordable"}, 1);
    group.m_CostTexts.emplace_back(&Label(groupObject, "Cost"));
    grid.m_GroupUnLockers.emplace_back(&group);
  }

  auto& starterObject = container.CreateChild("Starter");
  starterObject.GetTransform().SetLocalPosition({_layout.PositionOf(_layout.m_StarterCoordinate), 0.0F});
  auto& starter = starterObject.AddComponent<Starter>();
  starter.m_RayDistance = Geometry::kRayDistance;
  auto& wheel = starterObject.CreateChild("Wheel");
  auto& ball = wheel.CreateChild("Ball");
  ball.GetTransform().SetLocalPosition({0.0F, Geometry::kBallOffset, Geometry::kBallDepth});
  starter.m_RotateObj = &wheel;
  starter.m_Ball = &ball;
  map.m_Starter = &starter;
  return map;
}

void GearBoardBuilder::BuildControls(Engine::SceneObject& _parent) {
  auto& controls = _parent.CreateChild("BoardControls");
  controls.AddComponent<TapTapController>();
  auto& drag = controls.AddComponent<DragController>();
  drag.m_InteractionLayers = BoardLayers::InteractionMask(_parent.GetWorld());
}

void GearBoardBuilder::BuildLevelBoard(Engine::SceneObject& _levelRoot, Engine::SceneObject& _mapController) {
  RegisterLayoutTypes();
  Engine::AssetStore& store = _levelRoot.GetWorld().GetAssets();
  if (!store.IsLoaded(kMapsFolder)) store.MapFolder(kMapsFolder, "levels/maps");
  auto& controller = _mapController.AddComponent<MapController>();
  const auto list = store.FindFirst<MapList>(kMapsFolder);
  if (!list) Engine::Log::Error("No map list in content/levels/maps: the level has no gear board");
  // A map whose content is broken still takes its place in the list: the save's map records are
  // rebuilt (and so emptied) whenever their count differs from the number of maps.
  for (const std::string& name : list ? list->m_Maps : std::vector<std::string>{}) {
    const auto layout = store.Find<MapLayout>(kMapsFolder, name);
    if (!layout) {
      Engine::Log::Error("Map list names \"" + name + "\", which content/levels/maps does not hold");
      auto& placeholder = _mapController.CreateChild(name).AddComponent<Map>();
      placeholder.m_Id = name;
      controller.m_Maps.emplace_back(&placeholder);
      continue;
    }
    auto pack = GearPacks::Find(store, layout->m_Data.m_GearPack);
    controller.m_Maps.emplace_back(&BuildMap(_mapController, layout->m_Data, std::move(pack)));
  }
  BuildControls(_levelRoot);

  auto& labels = _levelRoot.CreateChild("BoardLabels");
  auto& perSecond = labels.CreateChild("IncomePerSecond").AddComponent<IncomePerSecondForGear>();
  perSecond.m_Text = &perSecond.GetObject().AddComponent<Engine::UI::Text>();
  auto& nextMap = labels.CreateChild("NextMapButton").AddComponent<NextMapButton>();
  nextMap.m_Text = &nextMap.GetObject().AddComponent<Engine::UI::Text>();
}

}  // namespace Zarvo::Game

/*
 * Builds gear boards out of map layouts, creating objects, colliders and pictures in code and
 * wiring them into the board's components. StartGears and BuildLevelBoard are the ways in from the
 * scenes; both map the layout folder first and then walk the same map list. BuildMap turns one
 * layout into a board in a fixed order: slots first, as the line multipliers and group unlockers
 * find theirs by id, then the starter, the framing and the rival's copy of the board. State
 * displays are stored by index, so their order has to follow the state enums of the components
 * that own them.
 */
#include "game/scenes/board_camera.h"
#include "game/scenes/rounded_panel.h"
#include "game/scenes/gear_board_builder.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawables.h"
#include "game/data/gear_pack_list.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/board_feedbacks.h"
#include "game/gearboard/board_geometry.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/drag_controller.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_line_multiplier.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/grid_slot_modifier.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/board_framing.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/map_view_state.h"
#include "game/gearboard/merge_slot.h"
#include "game/gearboard/next_map_button.h"
#include "game/gearboard/starter.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/kit/palette.h"
#include "game/scenes/board_feedback_builder.h"
#include "game/scenes/world_label.h"

namespace Zarvo::Game {

namespace {

using Geometry = BoardGeometry;
// Also the size of the badge's tap area, and half its width sets the right edge of the board's
// framing, so a wider badge changes what the camera must fit.
const glm::vec2 kBadgeSize{1.0F, 0.62F};  // a row multiplier's badge

// Runs on each call of MapMapsFolder, so registering the same name again has to stay harmless.
void RegisterLayoutTypes() {
  Engine::AssetTypes::Register<MapLayout>("MapLayout");
  Engine::AssetTypes::Register<MapList>("MapList");
}

namespace Palette = UI::Palette;

// Sorting orders step up from here: tiles 0, marks 1, the starter's wheel 2 and its ball 3. An
// offer's veil takes 30, its button panels 31 and its texts 32, which keeps offers apart from
// whatever the board draws below them. A new layer has to fit into these gaps.
constexpr int kSlotOrder = 0;
constexpr int kSlotMarkOrder = 1;
constexpr int kOfferOrder = 30;
constexpr int kOfferTextOrder = 31;
constexpr float kViewBoardOffset = 40.0F;  // world units between the player's board and a rival's

Engine::RoundedRect& Panel(Engine::SceneObject& _object, const glm::vec2& _size, const glm::vec4& _color, int _order,
                          float _outline = 0.0F) {
  return AddRoundedPanel(_object, _size, _color, _order, 0.18F, _outline);
}

// One display object per state value, shown while the state has its index; _shown at first.
std::vector<Engine::Ref<Engine::SceneObject>> StateDisplays(Engine::SceneObject& _parent,
                                                            std::initializer_list<const char*> _names, int _shown) {
  std::vector<Engine::Ref<Engine::SceneObject>> displays;
  int index = 0;
  for (const char* name : _names) {
    auto& display = _parent.CreateChild(name);
    // The index is compared before it goes up: with _shown 1, "BoostOn" (0) is hidden and
    // "BoostOff" (1) shown. The names must be listed in the order of the state's values, as the
    // position in the vector is the state.
    display.SetActive(index++ == _shown);
    displays.emplace_back(&display);
  }
  return displays;
}

// The dots of one slot share this spot near the tile's corner, so they are meant to be shown one
// at a time; each starts hidden.
Engine::SceneObject& Dot(Engine::SceneObject& _parent, const char* _name, const glm::vec4& _color) {
  auto& object = _parent.CreateChild(_name);
  object.GetTransform().SetLocalPosition({0.42F, 0.42F, -0.01F});
  auto& dot = object.AddComponent<Engine::Disc>();
  dot.m_Radius = 0.07F;
  dot.m_Color = _color;
  dot.m_SortingOrder = kSlotMarkOrder;
  object.SetActive(false);
  return object;
}

// The starter's wheel with its ball; returns the ball.
Engine::SceneObject& StarterLook(Engine::SceneObject& _wheel) {
  // Used for the player's starter and for the rival board's, so a change of look here shows on
  // both.
  auto& look = _wheel.AddComponent<Engine::GearWheel>();
  look.m_Teeth = 10;
  look.m_OuterRadius = Geometry::kGearRadius;
  look.m_RootRadius = Geometry::kGearBodyRadius;
  look.m_HoleRadius = 0.12F;
  look.m_Color = Palette::kStarter;
  look.m_SortingOrder = kSlotMarkOrder + 1;
  // A child of the wheel, set off from its middle, so it travels round as the wheel turns.
  auto& ball = _wheel.CreateChild("Ball");
  ball.GetTransform().SetLocalPosition({0.0F, Geometry::kBallOffset, Geometry::kBallDepth});
  auto& ballLook = ball.AddComponent<Engine::Disc>();
  ballLook.m_Radius = 0.09F;
  ballLook.m_Color = Palette::kBall;
  ballLook.m_SortingOrder = kSlotMarkOrder + 2;
  return ball;
}

// Shared by grid slots and merge slots, which differ only in the component type. The object sits
// at kSlotDepth, and the collider is as large as the drawn tile, so the touch area matches what is
// seen.
template <class SlotType>
SlotType& BuildSlot(Engine::SceneObject& _parent, const std::string& _id, const glm::vec2& _position) {
  Engine::World& world = _parent.GetWorld();
  auto& object = _parent.CreateChild(_id);
  object.GetTransform().SetLocalPosition({_position, Geometry::kSlotDepth});
  object.SetLayer(BoardLayers::Slot(world));
  auto& slot = object.AddComponent<SlotType>();
  slot.m_Id = _id;
  // Each slot gets a modifier, which lets BuildMap write to it without a check.
  slot.m_Modifier = &object.template AddComponent<GridSlotModifier>();
  object.template AddComponent<Engine::BoxCollider>(glm::vec2(Geometry::kSlotSize));
  auto& container = object.CreateChild("Placement");
  // Cancels the slot's own depth: kSlotDepth plus -kSlotDepth is 0, so whatever is placed here
  // lies in the plane of the map's container and not in that of the tiles.
  container.GetTransform().SetLocalPosition({0.0F, 0.0F, -Geometry::kSlotDepth});
  slot.m_PlacementContainer = &container;
  // Hide shows nothing; the other states are tiles of their colour.
  slot.m_States = StateDisplays(object, {"Hide", "Locked", "LockedAndForSale", "Unlocked"},
                                static_cast<int>(BaseGridSlot::State::Locked));
  const glm::vec2 tile(Geometry::kSlotSize);
  // The indexes follow the names above: 1 Locked, 2 LockedAndForSale, 3 Unlocked. Changing the
  // order of one without the other paints the wrong tile for a state.
  Panel(*slot.m_States[1].Get(), tile, Palette::kSlotLocked, kSlotOrder);
  Panel(*slot.m_States[2].Get(), tile, Palette::kSlotForSale, kSlotOrder);
  Panel(*slot.m_States[3].Get(), tile, Palette::kSlotUnlocked, kSlotOrder);
  auto& highlight = object.CreateChild("Highlight");
  Panel(highlight, tile, Palette::kSlotHighlight, kSlotMarkOrder, 0.08F);
  highlight.SetActive(false);
  slot.m_HighlightObject = &highlight;
  auto& mergeHighlight = object.CreateChild("MergeHighlight");
  Panel(mergeHighlight, tile, Palette::kMergeHighlight, kSlotMarkOrder, 0.12F);
  mergeHighlight.SetActive(false);
  slot.m_MergeHighlightObject = &mergeHighlight;
  BoardFeedbackBuilder::BuildSlotFeedbacks(slot);
  return slot;
}

// Turns the slot ids of a multiplier or group into references, in the order given. An unknown id
// is logged and skipped, so the result can be shorter than the list, even empty. The owner's m_Id
// must be set before the call, as the warning quotes it.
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

// The size of the box round a set of slots, one slot space per slot.
glm::vec2 GroupExtent(const std::vector<Engine::Ref<GridSlot>>& _slots, float _space) {
  // The lines below read the first slot, which an empty group does not have.
  if (_slots.empty()) return glm::vec2(0.0F);
  glm::vec2 low(_slots.front()->GetTransform().GetLocalPosition());
  glm::vec2 high = low;
  for (const auto& slot : _slots) {
    const glm::vec2 at(slot->GetTransform().GetLocalPosition());
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // Positions are slot centres, so one slot space is added to take in the outer halves, less 0.1
  // to leave a small margin. Two slots side by side with a space of 1.2 give 1.2 + 1.1 = 2.3 wide
  // and 1.1 high.
  return high - low + glm::vec2(_space - 0.1F);
}

// The mean of the positions rather than the middle of their box: x values 0, 1 and 5 give 2, not
// 2.5. No slots give zero without dividing.
glm::vec2 Centre(const std::vector<Engine::Ref<GridSlot>>& _slots) {
  glm::vec2 sum(0.0F);
  for (const auto& slot : _slots) sum += glm::vec2(slot->GetTransform().GetLocalPosition());
  return _slots.empty() ? sum : sum / static_cast<float>(_slots.size());
}

}  // namespace

Map& GearBoardBuilder::BuildMap(Engine::SceneObject& _parent, const MapLayout::Data& _layout,
                                std::shared_ptr<Data::GearPackList> _pack) {
  auto& object = _parent.CreateChild(_layout.m_Id);
  auto& map = object.AddComponent<Map>();
  map.m_Id = _layout.m_Id;
  map.m_GearPackList = std::move(_pack);
  for (const MapLayout::StartGear& start : _layout.m_StartGears) map.m_StartGears.emplace_back(start.m_Slot, start.m_Gear);
  // The map's object is its container: one level less for every piece of the board, whose
  // colliders follow their objects through the tree at every physics step.
  auto& container = object;
  // Switched off before any piece is added, so the fields set after each AddComponent below are
  // filled in while the map is inactive.
  container.SetActive(false);
  map.m_Container = &container;
  map.m_VCam = &AddBoardCamera(container, "VirtualCamera", _layout.m_CameraCenter, _layout.m_CameraSize);

  // The grid sits on the container and its pieces straight below it.
  auto& grid = container.AddComponent<Grid>();
  grid.m_GridSize = _layout.m_GridSize;
  grid.m_SlotSpace = _layout.m_SlotSpace;
  // Taken from the same list that fills m_MergeSlots further down, so count and slots agree.
  grid.m_MergeSlotCount = static_cast<int>(_layout.m_MergeSlots.size());
  grid.m_LineMultipliersXpos = _layout.m_LineMultipliersXpos;
  map.m_Grid = &grid;

  // Grid slots by id, needed only while this map is built. Ids are looked up within one map, so
  // two maps may use the same ones.
  std::map<std::string, GridSlot*> byId;
  int heads = 0;
  for (const MapLayout::Slot& entry : _layout.m_Slots) {
    auto& slot = BuildSlot<GridSlot>(container, entry.m_Id, _layout.PositionOf(entry.m_Coordinate));
    slot.m_Coordinate = entry.m_Coordinate;
    slot.m_isHeadSlot = entry.m_isHeadSlot;
    // A multiplier of exactly 1 is not written, which leaves the modifier at its own default.
    if (entry.m_IncomeMultiplier != 1.0F) slot.m_Modifier->m_IncomeMultiplier = entry.m_IncomeMultiplier;
    slot.testObj = &Dot(slot.GetObject(), "PowerActive", Palette::kPowered);
    slot.testObj2 = &Dot(slot.GetObject(), "PowerWaiting", Palette::kWaiting);
    heads += entry.m_isHeadSlot ? 1 : 0;
    // The first slot keeps the id. A second one with the same id is still built and put on the
    // grid, but multipliers and groups naming that id reach the first.
    if (!byId.emplace(entry.m_Id, &slot).second)
      Engine::Log::Warning("Map \"" + _layout.m_Id + "\": slot id \"" + entry.m_Id + "\" is used twice");
    grid.m_Slots.emplace_back(&slot);
  }
  // No head slot or several only bring a warning; the map is built all the same.
  if (heads != 1)
    Engine::Log::Warning("Map \"" + _layout.m_Id + "\" has " + std::to_string(heads) + " head slots; one is expected");

  // Merge slots carry a position of their own instead of a grid coordinate, and they are not added
  // to byId: a multiplier or group naming one gets the warning for an unknown slot.
  for (const MapLayout::MergeSlot& entry : _layout.m_MergeSlots)
    grid.m_MergeSlots.emplace_back(&BuildSlot<MergeSlot>(container, entry.m_Id, entry.m_Position));

  for (const MapLayout::LineMultiplier& entry : _layout.m_LineMultipliers) {
    auto& lineObject = container.CreateChild(entry.m_Id);
    auto& line = lineObject.AddComponent<GridLineMultiplier>();
    line.m_Id = entry.m_Id;
    line.m_Prefix = entry.m_Prefix;
    line.m_Multiplier = entry.m_Multiplier;
    line.m_ReleatedSlots = SlotsNamed(byId, entry.m_Slots, line, _layout.m_Id);
    const glm::vec2 centre = Centre(line.m_ReleatedSlots);
    // The badge takes its height from the slots it multiplies and its x from the layout, so badges
    // line up in one column beside their rows. If none of its slots are found, the height is 0.
    lineObject.GetTransform().SetLocalPosition({_layout.m_LineMultipliersXpos, centre.y, 0.0F});
    line.m_States = StateDisplays(lineObject, {"Hide", "Lock", "LockedAndForSale", "Unlocked"},
                                  static_cast<int>(GridLineMultiplier::State::LockedAndForSale));
    const glm::vec2 badge = kBadgeSize;
    Panel(*line.m_States[1].Get(), badge, Palette::kSlotLocked, kSlotOrder);
    // On offer: a gold badge that takes a tap (a rewarded video unlocks it).
    Engine::SceneObject& offer = *line.m_States[2].Get();
    Panel(offer, badge, Palette::kSlotForSale, kSlotOrder);
    // Collider and button sit on the offer's display itself, so they go inactive with it once
    // another state is shown.
    offer.AddComponent<Engine::BoxCollider>(badge);
    // The click handler keeps a Ref and checks it at each tap, so a tap that finds the multiplier
    // gone does nothing.
    Engine::Ref<GridLineMultiplier> owner(&line);
    offer.AddComponent<BoardButton>().m_OnClick = [owner] {
      if (GridLineMultiplier* multiplier = owner.Get()) multiplier->OnClickUnlockBtn();
    };
    Panel(*line.m_States[3].Get(), badge, Palette::kPanelLight, kSlotOrder);
    // Shown as off at first. These panels have the badge's size and a higher order than the
    // state's panel, with the multiplier's text one step above them.
    line.m_SubStates = StateDisplays(lineObject, {"BoostOn", "BoostOff"}, 1);
    Panel(*line.m_SubStates[0].Get(), badge, Palette::kGood, kSlotMarkOrder, 0.06F);
    Panel(*line.m_SubStates[1].Get(), badge, Palette::kDisabled, kSlotMarkOrder, 0.06F);
    line.m_MultiplyTexts.emplace_back(&WorldLabel(lineObject, "Multiplier", "", 0.3F, Palette::kText, kSlotMarkOrder + 1));
    grid.m_LineMultipliers.emplace_back(&line);
  }

  for (const MapLayout::GroupUnLocker& entry : _layout.m_GroupUnLockers) {
    auto& groupObject = container.CreateChild(entry.m_Id);
    auto& group = groupObject.AddComponent<GroupUnLocker>();
    group.m_Id = entry.m_Id;
    // The layout's value is cast as it stands, so content has to use the numbers of
    // GroupUnLocker::State.
    group.m_StartState = static_cast<GroupUnLocker::State>(entry.m_StartState);
    group.m_Cost = entry.m_Cost;
    group.m_GridSlots = SlotsNamed(byId, entry.m_Slots, group, _layout.m_Id);
    const glm::vec2 centre = Centre(group.m_GridSlots);
    // Moved by -0.2 from the plane of the slots, so the offer does not share their depth.
    groupObject.GetTransform().SetLocalPosition({centre, -0.2F});
    // A veil over the hidden slots, with the price on a button or, for the free offer, a video button.
    const glm::vec2 veil = GroupExtent(group.m_GridSlots, _layout.m_SlotSpace);
    // The coin offer is the display shown at first, whatever start state the layout gave the group
    // above.
    group.m_States = StateDisplays(groupObject, {"Open", "CoinOffer", "FreeOffer"},
                                   static_cast<int>(GroupUnLocker::State::UnlockMethodCoin));
    Engine::Ref<GroupUnLocker> owner(&group);
    // Starts at 1, as "Open" has nothing to cover: its slots lie free.
    for (std::size_t i = 1; i < group.m_States.size(); ++i)
      Panel(*group.m_States[i].Get(), veil, Palette::kPanel, kOfferOrder);
    auto& coinButton = group.m_States[1]->CreateChild("CoinMethodBtn");
    coinButton.GetTransform().SetLocalPosition({0.0F, 0.0F, -0.02F});
    coinButton.AddComponent<Engine::BoxCollider>(glm::vec2(2.2F, 0.8F));
    coinButton.AddComponent<BoardButton>().m_OnClick = [owner] {
      if (GroupUnLocker* unlocker = owner.Get()) unlocker->OnClickActionBtn_CoinMethod();
    };
    group.m_CoinMethodBtn = coinButton.GetComponent<BoardButton>();
    // Children of the button, so its colour changes while the collider and the click handler stay
    // the same. It starts as not affordable.
    group.m_ActiveStates = StateDisplays(coinButton, {"Affordable", "NotAffordable"}, 1);
    Panel(*group.m_ActiveStates[0].Get(), {2.2F, 0.8F}, Palette::kGood, kOfferOrder + 1);
    Panel(*group.m_ActiveStates[1].Get(), {2.2F, 0.8F}, Palette::kDisabled, kOfferOrder + 1);
    // Left empty here: the price belongs to the group, which holds the label in m_CostTexts and
    // its cost in m_Cost.
    group.m_CostTexts.emplace_back(&WorldLabel(coinButton, "Cost", "", 0.4F, Palette::kCoin, kOfferTextOrder + 1));
    auto& freeButton = group.m_States[2]->CreateChild("FreeMethodBtn");
    freeButton.GetTransform().SetLocalPosition({0.0F, 0.0F, -0.02F});
    freeButton.AddComponent<Engine::BoxCollider>(glm::vec2(2.2F, 0.6F));
    freeButton.AddComponent<BoardButton>().m_OnClick = [owner] {
      if (GroupUnLocker* unlocker = owner.Get()) unlocker->OnClickActionFreeBtn_FreeMethod();
    };
    Panel(freeButton, {2.2F, 0.6F}, Palette::kAccent, kOfferOrder + 1);
    WorldLabel(freeButton, "Label", "FREE", 0.34F, Palette::kText, kOfferTextOrder + 1);
    grid.m_GroupUnLockers.emplace_back(&group);
  }

  auto& starterObject = container.CreateChild("Starter");
  // Placed by the same PositionOf as the slots, so the starter falls into the grid's spacing; its
  // coordinate need not belong to a slot.
  starterObject.GetTransform().SetLocalPosition({_layout.PositionOf(_layout.m_StarterCoordinate), 0.0F});
  auto& starter = starterObject.AddComponent<Starter>();
  starter.m_RayDistance = Geometry::kRayDistance;
  auto& wheel = starterObject.CreateChild("Wheel");
  starter.m_RotateObj = &wheel;
  starter.m_Ball = &StarterLook(wheel);
  map.m_Starter = &starter;

  auto& framing = container.AddComponent<BoardFraming>();
  framing.m_Grid = &grid;
  framing.m_VCam = map.m_VCam;
  // The span the framing is given runs from the rim of the starter's gear to the outer edge of the
  // badges. With the badges at x = 3, the right edge is 3 + 0.5 = 3.5.
  framing.m_LeftEdge = _layout.PositionOf(_layout.m_StarterCoordinate).x - Geometry::kGearRadius;
  framing.m_RightEdge = _layout.m_LineMultipliersXpos + kBadgeSize.x * 0.5F;
  framing.m_LeftShare = 0.26F;  // the boost buttons' column
  // Built below the map's container, so it is hidden along with the map, besides having its own
  // switch.
  map.m_ViewState = &BuildViewBoard(container, _layout, map);
  return map;
}

// The same slots and starter far to the right, every slot open and nothing to press: the camera of
// the player's board never shows it.
Map_ViewState& GearBoardBuilder::BuildViewBoard(Engine::SceneObject& _container, const MapLayout::Data& _layout, Map& _map) {
  auto& board = _container.CreateChild("RivalBoard");
  board.SetActive(false);
  // Only the board itself is moved; its tiles keep the layout's local positions. A slot at x = 1
  // on the player's board has its tile at 41 here.
  board.GetTransform().SetLocalPosition({kViewBoardOffset, 0.0F, 0.0F});
  auto& view = board.AddComponent<Map_ViewState>();
  view.m_Map = &_map;
  view.m_SlotSpace = _layout.m_SlotSpace;
  // Bare panels without a slot component or collider. Merge slots, multipliers and unlockers are
  // left out.
  for (const MapLayout::Slot& entry : _layout.m_Slots) {
    auto& tile = board.CreateChild("View" + entry.m_Id);
    tile.GetTransform().SetLocalPosition({_layout.PositionOf(entry.m_Coordinate), Geometry::kSlotDepth});
    Panel(tile, glm::vec2(Geometry::kSlotSize), Palette::kSlotUnlocked, kSlotOrder);
    // Coordinates are floats that stand for whole columns and rows. Rounding turns 2.9999998 into
    // 3, where a plain cast would give 2 and put a gear on the wrong tile.
    view.m_Tiles.push_back({&tile, static_cast<int>(std::lround(entry.m_Coordinate.x)),
                            static_cast<int>(std::lround(entry.m_Coordinate.y))});
  }
  auto& wheel = board.CreateChild("Starter");
  wheel.GetTransform().SetLocalPosition({_layout.PositionOf(_layout.m_StarterCoordinate), 0.0F});
  StarterLook(wheel);
  view.m_StarterWheel = &wheel;
  view.m_VCam = &AddBoardCamera(board, "VirtualCamera", _layout.m_CameraCenter, _layout.m_CameraSize);
  return view;
}

// One set of controls serves all maps of a level. BuildLevelBoard puts them below the level's root
// and not on the map controller, so hiding the map controller does not switch them off.
void GearBoardBuilder::BuildControls(Engine::SceneObject& _parent) {
  auto& controls = _parent.CreateChild("BoardControls");
  controls.AddComponent<TapTapController>();
  controls.AddComponent<BoardFeedbacks>();
  auto& drag = controls.AddComponent<DragController>();
  // Limits dragging to the board's interaction layers; BuildSlot puts its slots on the slot layer
  // from the same BoardLayers, so the two must be kept in step.
  drag.m_InteractionLayers = BoardLayers::InteractionMask(_parent.GetWorld());
}

namespace {
// Called by both ways in, so it does not matter whether the boot scene or a level comes first: the
// types are registered before the folder is mapped, and a folder already loaded is not mapped
// again.
void MapMapsFolder(Engine::AssetStore& _store) {
  RegisterLayoutTypes();
  if (!_store.IsLoaded(GearBoardBuilder::kMapsFolder)) _store.MapFolder(GearBoardBuilder::kMapsFolder, "levels/maps");
}
}  // namespace

// Gears come out in the order of the map list. A missing list gives none, and a name without a
// layout is passed over silently, as BuildLevelBoard logs it when the level is built.
std::vector<Data::GivenGear> GearBoardBuilder::StartGears(Engine::AssetStore& _store) {
  MapMapsFolder(_store);
  std::vector<Data::GivenGear> gears;
  const auto list = _store.FindFirst<MapList>(kMapsFolder);
  for (const std::string& name : list ? list->m_Maps : std::vector<std::string>{})
    if (const auto layout = _store.Find<MapLayout>(kMapsFolder, name))
      for (const MapLayout::StartGear& start : layout->m_Data.m_StartGears)
        gears.push_back({layout->m_Data.m_Id, start.m_Slot, start.m_Gear});
  return gears;
}

void GearBoardBuilder::BuildLevelBoard(Engine::SceneObject& _levelRoot, Engine::SceneObject& _mapController) {
  Engine::AssetStore& store = _levelRoot.GetWorld().GetAssets();
  MapMapsFolder(store);
  auto& controller = _mapController.AddComponent<MapController>();
  const auto list = store.FindFirst<MapList>(kMapsFolder);
  if (!list) Engine::Log::Error("No map list in content/levels/maps: the level has no gear board");
  // A map whose content is broken still takes its place in the list: the save's map records are
  // rebuilt (and so emptied) whenever their count differs from the number of maps.
  for (const std::string& name : list ? list->m_Maps : std::vector<std::string>{}) {
    const auto layout = store.Find<MapLayout>(kMapsFolder, name);
    if (!layout) {
      Engine::Log::Error("Map list names \"" + name + "\", which content/levels/maps does not hold");
      // Has only its id: no grid, container, camera or starter is set, so code that walks m_Maps
      // has to expect that. With three names and the second broken, the list still holds three
      // maps and the third keeps its index.
      auto& placeholder = _mapController.CreateChild(name).AddComponent<Map>();
      placeholder.m_Id = name;
      controller.m_Maps.emplace_back(&placeholder);
      continue;
    }
    auto pack = GearPacks::Find(store, layout->m_Data.m_GearPack);
    controller.m_Maps.emplace_back(&BuildMap(_mapController, layout->m_Data, std::move(pack)));
  }
  BuildControls(_levelRoot);

  // A locked button: "NEXT MAP" over a lock, a coin and the price. Part of the board: hidden with the
  // map controller while the duel is on.
  auto& nextMapObject = _mapController.CreateChild("NextMapButton");
  nextMapObject.GetTransform().SetLocalPosition({3.1F, -6.0F, 0.0F});
  auto& nextMap = nextMapObject.AddComponent<NextMapButton>();
  // The picture is a child of its own, so it can be hidden through m_Look while the button's
  // object stays active.
  auto& look = nextMapObject.CreateChild("Look");
  Panel(look, {1.5F, 1.1F}, Palette::kPanelLight, kSlotOrder);
  auto& title = WorldLabel(look, "Title", "NEXT MAP", 0.22F, Palette::kTextDim, kSlotMarkOrder);
  title.GetTransform().SetLocalPosition({0.0F, 0.3F, -0.01F});
  auto& lock = look.CreateChild("Lock");
  lock.GetTransform().SetLocalPosition({-0.5F, -0.12F, -0.01F});
  // The panel's usual corner of 0.18 is more than half of this one's height (0.12), so the lock
  // gets a smaller one.
  Panel(lock, {0.3F, 0.24F}, Palette::kTextDim, kSlotMarkOrder).m_CornerRadius = 0.05F;
  auto& shackle = lock.CreateChild("Shackle");
  // Half the lock's height of 0.24 puts the ring's centre on its top edge.
  shackle.GetTransform().SetLocalPosition({0.0F, 0.12F, 0.0F});
  shackle.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});  // the half ring over the top
  auto& ring = shackle.AddComponent<Engine::Ring>();
  ring.m_Radius = 0.1F;
  ring.m_Thickness = 0.04F;
  ring.m_FillAmount = 0.5F;
  ring.m_Color = Palette::kTextDim;
  ring.m_SortingOrder = kSlotMarkOrder;
  auto& coin = look.CreateChild("Coin");
  // Lock, coin and price share one row at y = -0.12, at x = -0.5, -0.16 and 0.28. The panel
  // reaches 0.75 to either side, so a long price has little room on the right.
  coin.GetTransform().SetLocalPosition({-0.16F, -0.12F, -0.01F});
  auto& coinDisc = coin.AddComponent<Engine::Disc>();
  coinDisc.m_Radius = 0.11F;
  coinDisc.m_Color = Palette::kCoin;
  coinDisc.m_SortingOrder = kSlotMarkOrder;
  auto& price = WorldLabel(look, "Text", "", 0.26F, Palette::kCoin, kSlotMarkOrder);
  price.GetTransform().SetLocalPosition({0.28F, -0.12F, -0.01F});
  // The label starts empty and is handed to the button, which makes the price text the button's to
  // fill in.
  nextMap.m_Text = &price;
  nextMap.m_Look = &look;
}

}  // namespace Zarvo::Game

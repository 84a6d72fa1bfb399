/*
 * Builds a level with two boards from one layout: the player's board and, far to its right, a view
 * board with the same grid but fewer parts. Build finds the layout, hands it to BuildBoard and
 * BuildViewBoard and gives the results to the LevelManager. Both boards make their slots with
 * BuildSlot and their state displays with StateLooks, and the main slots come before the crossings
 * that refer to them. The steps on a slot depend on each other: Feedbacks needs the placement node
 * from BuildSlot, and PriceTag needs the displays from StateLooks. Without a layout, no board or
 * controls are made.
 */
#include "game/scenes/board_camera.h"
#include "game/scenes/rounded_panel.h"
#include "game/scenes/shape_board_builder.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/audio/sound_bank.h"
#include "engine/camera/camera_target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/feedback/feedback_transform_tween.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawables.h"
#include "game/core/level_kind.h"
#include "game/effects/zarvo_feedback_sound.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/kit/palette.h"
#include "game/scenes/column_multiplier_builder.h"
#include "game/scenes/earning_period.h"
#include "game/scenes/world_label.h"
#include "game/shapeboard/column_multiplier_controller.h"
#include "game/shapeboard/dragger2.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/grid_controller_view_state.h"
#include "game/shapeboard/locked_and_for_sale_state.h"
#include "game/shapeboard/shape_layers.h"
#include "game/shapeboard/shape_modifier.h"
#include "game/shapeboard/slot_inner.h"
#include "game/shapeboard/slot_main.h"
#include "game/shapeboard/slot_merge.h"

namespace Zarvo::Game {

namespace {

namespace Palette = UI::Palette;

// Slot ids hold one digit per axis. With a side of 11, "Slot_X111" could mean crossing (11, 1) or
// (1, 11).
constexpr int kMaxSide = 9;
constexpr float kPortraitAspect = 540.0F / 960.0F;  // width over height of the phone screen
constexpr float kTile = 1.3F;  // a slot's square
constexpr float kPlacementDepth = -0.1F;  // shapes sit in front of their slot, so a touch picks them first
constexpr int kBackdropOrder = -5;
constexpr int kGuideOrder = -2;
constexpr int kTileOrder = 0;
constexpr int kMarkOrder = 2;
constexpr int kTagOrder = 30;
constexpr float kViewBoardOffset = 40.0F;  // world units between the player's board and a rival's
constexpr float kViewCameraRise = 1.2F;

Engine::RoundedRect& Tile(Engine::SceneObject& _object, const glm::vec2& _size, const glm::vec4& _color, int _order,
                          float _outline = 0.0F) {
  return AddRoundedPanel(_object, _size, _color, _order, 0.2F, _outline);
}

// One display per state index, each entry switching its own display on and the others off.
void StateLooks(BaseSlot& _slot, const std::array<glm::vec4, 4>& _colors, const std::array<bool, 4>& _drawn) {
  // The order must follow the values of BaseSlot::State, because the index is cast to a state
  // below.
  static constexpr std::array<const char*, 4> kNames{"Hide", "Locked", "LockedAndForSale", "Unlocked"};
  std::array<Engine::SceneObject*, 4> looks{};
  for (std::size_t i = 0; i < looks.size(); ++i) {
    looks[i] = &_slot.GetObject().CreateChild(kNames[i]);
    looks[i]->SetActive(false);
    // A state that is not drawn still gets its empty node, so that the entries and the lookups by
    // index work the same for all four.
    if (_drawn[i]) Tile(*looks[i], glm::vec2(kTile), _colors[i], kTileOrder);
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    BaseSlot::StateProperty property;
    property.m_State = static_cast<BaseSlot::State>(i);
    // Each entry gets one display to show and three to hide: for index 1, display 1 goes into
    // m_ActiveItems and displays 0, 2 and 3 into m_DeactiveItems.
    for (std::size_t j = 0; j < looks.size(); ++j)
      (i == j ? property.m_ActiveItems : property.m_DeactiveItems).emplace_back(looks[j]);
    // Entries are appended in state order, which lets later code find a display by its state
    // index. A second call on the same slot would add four more entries behind them.
    _slot.m_StateProperties.push_back(std::move(property));
  }
}

// Placing and merging both scale the placement node, so what the slot holds pops while its tile
// keeps its size. m_PlacementContainer must be set before this is called; BuildSlot does that.
void Feedbacks(BaseSlot& _slot) {
  Engine::SceneObject* placement = _slot.m_PlacementContainer.Get();
  Engine::SceneObject& object = _slot.GetObject();
  const auto pop = [&](const char* _name, float _from, float _seconds) -> Engine::FeedbackSequence& {
    auto& sequence = object.CreateChild(_name).AddComponent<Engine::FeedbackSequence>();
    auto& scale = sequence.AddStep<Engine::FeedbackTransformTween>();
    scale.m_Target = placement;
    scale.m_Kind = Engine::TransformTween::Kind::LocalScale;
    // The start is the fixed m_From and not the current scale, so a pop begun during another one
    // still starts at its own size.
    scale.m_FromCurrent = false;
    scale.m_From = glm::vec3(_from);
    scale.m_To = glm::vec3(1.0F);
    scale.m_Settings.m_Duration = _seconds;
    scale.m_Settings.m_Ease = Engine::Easing::Type::OutBack;
    return sequence;
  };
  _slot.m_PlaceFeedbacks = &pop("PlaceFeedbacks", 1.15F, 0.18F);
  auto& merged = pop("MergedFeedbacks", 1.45F, 0.3F);
  merged.AddStep<Feedbacks::ZarvoFeedbackSound>().Sfx = Engine::SoundBank::Of(object.GetWorld()).Get("merge");
  _slot.m_MergedFeedbacks = &merged;
  // Unlocking only plays a sound; it has no scale step.
  auto& unlock = object.CreateChild("UnlockFeedbacks").AddComponent<Engine::FeedbackSequence>();
  unlock.AddStep<Feedbacks::ZarvoFeedbackSound>().Sfx = Engine::SoundBank::Of(object.GetWorld()).Get("unlock");
  _slot.m_UnlockFeedbacks = &unlock;
}

// Makes the parts that the slot kinds share; the caller adds the looks, the modifier and the
// links. The id names both the object and the slot, and the layer is what lets a caller keep merge
// slots apart from grid slots.
template <class SlotType>
SlotType& BuildSlot(Engine::SceneObject& _parent, const std::string& _id, const glm::vec2& _position,
                    const glm::vec2& _coordinate, int _layer) {
  auto& object = _parent.CreateChild(_id);
  object.GetTransform().SetLocalPosition({_position, 0.0F});
  object.SetLayer(_layer);
  auto& slot = object.AddComponent<SlotType>();
  slot.m_Id = _id;
  slot.m_Coordinate = _coordinate;
  slot.m_Collider = &object.AddComponent<Engine::BoxCollider>(glm::vec2(kTile));
  auto& placement = object.CreateChild("Placement");
  placement.GetTransform().SetLocalPosition({0.0F, 0.0F, kPlacementDepth});
  slot.m_PlacementContainer = &placement;
  auto& highlight = object.CreateChild("Highlight");
  // An outline drawn over the slot's tile (order 2 above 0), hidden until it is activated.
  Tile(highlight, glm::vec2(kTile), Palette::kSlotHighlight, kMarkOrder, 0.08F);
  highlight.SetActive(false);
  slot.m_HighlightObject = &highlight;
  return slot;
}

// The price tag of a crossing for sale: an affordable coin button, the same greyed, or a video button.
void PriceTag(Slot_Inner& _slot) {
  // Index 2 is LockedAndForSale. Hanging the tag under that state's display shows and hides it
  // along with the state, and requires StateLooks to have run first.
  auto& tagObject = _slot.m_StateProperties[2].m_ActiveItems.front()->CreateChild("PriceTag");
  tagObject.GetTransform().SetLocalPosition({0.0F, 0.0F, -0.2F});
  auto& tag = tagObject.AddComponent<LockedAndForSaleState>();
  tag.m_BaseSlot = &_slot;
  // The click handlers hold a Ref and not the reference itself, so a tap that comes after the tag
  // is gone finds null and does nothing.
  const Engine::Ref<LockedAndForSaleState> owner(&tag);
  const auto button = [&](const char* _name, const glm::vec4& _color, bool _free) -> Engine::SceneObject& {
    auto& look = tagObject.CreateChild(_name);
    Tile(look, {1.1F, 0.5F}, _color, kTagOrder);
    look.AddComponent<Engine::BoxCollider>(glm::vec2(1.1F, 0.5F));
    look.AddComponent<BoardButton>().m_OnClick = [owner, _free] {
      if (LockedAndForSaleState* state = owner.Get()) _free ? state->BtnFreeUnlock() : state->BtnValidUnlock();
    };
    look.SetActive(false);
    // The order of the calls below fixes the indexes in m_States: Affordable is 0, NotAffordable 1
    // and Free 2.
    tag.m_States.emplace_back(&look);
    return look;
  };
  // The braces evaluate left to right, so the two cost texts follow the order of their looks in
  // m_States. They start empty.
  for (auto* look : {&button("Affordable", Palette::kGood, false), &button("NotAffordable", Palette::kDisabled, false)})
    tag.m_CostTexts.emplace_back(&WorldLabel(*look, "Cost", "", 0.28F, Palette::kText, kTagOrder + 1));
  WorldLabel(button("Free", Palette::kAccent, true), "Label", "FREE", 0.28F, Palette::kText, kTagOrder + 1);
}

void GuideLine(Engine::SceneObject& _parent, const glm::vec2& _from, const glm::vec2& _to) {
  auto& line = _parent.CreateChild("Guide").AddComponent<Engine::Line>();
  // A depth of 0.05 puts the line behind the slots at 0 and in front of the backdrop at 0.3.
  line.m_Points = {glm::vec3(_from, 0.05F), glm::vec3(_to, 0.05F)};
  line.m_Width = 0.03F;
  line.m_Color = glm::vec4(glm::vec3(Palette::kTextDim), 0.25F);
  line.m_SortingOrder = kGuideOrder;
}

// Id("H", 3) gives "Slot_H3" and Id("X", 3, 2) gives "Slot_X32"; a negative _b leaves the second
// number out. The unlock lists of a layout are looked up by these ids, so a change to the format
// would break them.
std::string Id(const char* _kind, int _a, int _b = -1) {
  return std::string("Slot_") + _kind + std::to_string(_a) + (_b >= 0 ? std::to_string(_b) : std::string());
}

}  // namespace

// Builds the board the player uses, along with its cameras and unlock links. It works on a copy of
// the layout, so correcting a side leaves the authored data as it was and everything after the
// check reads the corrected sides.
GridController& ShapeBoardBuilder::BuildBoard(Engine::SceneObject& _parent, const ShapeBoardLayout::Data& _authored) {
  Engine::World& world = _parent.GetWorld();
  // Ids name a crossing by one digit per axis: a board is 1 to 9 crossings on each side.
  ShapeBoardLayout::Data layout = _authored;
  for (auto [size, name] : {std::pair{&layout.m_Columns, "m_Columns"}, std::pair{&layout.m_Rows, "m_Rows"}})
    if (*size < 1 || *size > kMaxSide) {
      // A side of 12 is used as 9, and a side of 0 as 1.
      const int used = std::clamp(*size, 1, kMaxSide);
      Engine::Log::Warning("Shape board \"" + layout.m_Id + "\": " + name + " " + std::to_string(*size) +
                           " is outside 1 to 9; using " + std::to_string(used));
      *size = used;
    }
  auto& board = _parent.CreateChild(layout.m_Id);
  // Built whole before it comes to life: crossings link to their main slots when enabled.
  board.SetActive(false);
  auto& controller = board.AddComponent<GridController>();
  controller.m_CurrencyTimePeriod = EarningPeriod::Checked(layout.m_CurrencyTimePeriod, "Shape board \"" + layout.m_Id + "\"");
  controller.m_GridSize = {static_cast<float>(layout.m_Columns), static_cast<float>(layout.m_Rows)};
  controller.m_SlotSpace = layout.m_SlotSpace;
  controller.m_RefMainShapes = ShapeTemplate::MakeList(layout.m_Shapes);
  controller.m_RefInnerShape = MakeInnerShapeTemplate();

  // Coordinate 0 on an axis belongs to the main slots, so the panel between these corners covers
  // them as well as the crossings.
  const glm::vec2 low = layout.PositionOf({0.0F, 0.0F});
  const glm::vec2 high = layout.PositionOf({static_cast<float>(layout.m_Columns), static_cast<float>(layout.m_Rows)});
  auto& backdrop = board.CreateChild("FakePanel");
  backdrop.GetTransform().SetLocalPosition({0.5F * (low + high), 0.3F});
  // The corners are slot centres: kTile adds the outer half tiles, and 0.4 leaves a margin of 0.2
  // on each side.
  Tile(backdrop, high - low + glm::vec2(kTile + 0.4F), Palette::kPanel, kBackdropOrder);
  controller.m_FakePanel = &backdrop;

  const int slotLayer = ShapeLayers::Slot(world);
  // Indexed by state. The first colour is not used for the main slots, because StateLooks is told
  // not to draw Hide.
  const std::array<glm::vec4, 4> mainLook{Palette::kBoard, Palette::kSlotLocked, Palette::kSlotLocked, Palette::kSlotUnlocked};
  // Lets the unlock lists further down find slots by id. A slot registered later under the same id
  // replaces the earlier one here.
  std::map<std::string, BaseSlot*> byId;
  // Main slots of the columns sit at (x, 0) and those of the rows at (0, y). Both lists must be
  // full before the crossings take their references from them.
  for (int x = 1; x <= layout.m_Columns; ++x) {
    const glm::vec2 at{static_cast<float>(x), 0.0F};
    auto& slot = BuildSlot<Slot_Main>(board, Id("H", x), layout.PositionOf(at), at, slotLayer);
    controller.m_MainHorizontalSlots.emplace_back(&slot);
    byId[slot.m_Id] = &slot;
  }
  for (int y = 1; y <= layout.m_Rows; ++y) {
    const glm::vec2 at{0.0F, static_cast<float>(y)};
    auto& slot = BuildSlot<Slot_Main>(board, Id("V", y), layout.PositionOf(at), at, slotLayer);
    controller.m_MainVerticalSlots.emplace_back(&slot);
    byId[slot.m_Id] = &slot;
  }
  for (auto* list : {&controller.m_MainHorizontalSlots, &controller.m_MainVerticalSlots})
    for (const auto& ref : *list) {
      Slot_Main& slot = *ref.Get();
      StateLooks(slot, mainLook, {false, true, true, true});
      slot.m_Modifier = &slot.GetObject().AddComponent<ShapeModifier>();
      // The orbit is drawn while the slot is usable; the rotor itself is a bare node.
      auto& rotor = slot.GetObject().CreateChild("Rotor");
      // The ring goes on the display of the Unlocked state, so StateLooks has to run before this.
      auto& track = slot.m_StateProperties[BaseSlot::kUnlockedIndex].m_ActiveItems.front()->AddComponent<Engine::Ring>();
      track.m_Radius = 0.5F;
      track.m_Thickness = 0.025F;
      track.m_Color = glm::vec4(glm::vec3(Palette::kTextDim), 0.5F);
      track.m_SortingOrder = kMarkOrder;
      slot.m_RotateObjects = &rotor;
      Feedbacks(slot);
    }
  const std::array<glm::vec4, 4> innerLook{Palette::kBoard, Palette::kSlotLocked, Palette::kPanelLight, Palette::kBoard};
  // Goes row by row, so crossing (x, y) is at index (y - 1) * columns + x - 1 of m_InnerSlots:
  // with 3 columns, (2, 3) is at 7. BuildViewBoard fills its list in the same order.
  for (int y = 1; y <= layout.m_Rows; ++y)
    for (int x = 1; x <= layout.m_Columns; ++x) {
      const glm::vec2 at{static_cast<float>(x), static_cast<float>(y)};
      auto& slot = BuildSlot<Slot_Inner>(board, Id("X", x, y), layout.PositionOf(at), at, slotLayer);
      StateLooks(slot, innerLook, {false, true, true, true});
      // Coordinates count from 1 and the lists from 0: crossing (3, 2) takes horizontal entry 2
      // and vertical entry 1, which are Slot_H3 and Slot_V2.
      slot.m_HorizontalSlot = controller.m_MainHorizontalSlots[static_cast<std::size_t>(x - 1)];
      slot.m_VerticalSlot = controller.m_MainVerticalSlots[static_cast<std::size_t>(y - 1)];
      // Has to come after StateLooks, whose for-sale display holds the tag.
      PriceTag(slot);
      Feedbacks(slot);
      controller.m_InnerSlots.emplace_back(&slot);
      byId[slot.m_Id] = &slot;
    }
  // Guides along every column and row, from the main slot to the far edge.
  for (int x = 1; x <= layout.m_Columns; ++x)
    GuideLine(board, layout.PositionOf({x, 0}), layout.PositionOf({x, layout.m_Rows}));
  for (int y = 1; y <= layout.m_Rows; ++y)
    GuideLine(board, layout.PositionOf({0, y}), layout.PositionOf({layout.m_Columns, y}));

  const int mergeLayer = ShapeLayers::MergeSlot(world);
  for (const ShapeBoardLayout::MergeSlot& entry : layout.m_MergeSlots) {
    // Merge slots are not on the grid: their position comes straight from the layout, and their
    // coordinate (-1, -1) is one that no grid slot has.
    auto& slot = BuildSlot<Slot_Merge>(board, entry.m_Id, entry.m_Position, glm::vec2(-1.0F), mergeLayer);
    StateLooks(slot, mainLook, {false, false, false, true});
    slot.m_Modifier = &slot.GetObject().AddComponent<ShapeModifier>();
    Feedbacks(slot);
    controller.m_MergeSlots.emplace_back(&slot);
    byId[slot.m_Id] = &slot;
  }

  // Turns ids into slots in the order given. An unknown id gets a warning and is left out, so the
  // result can be shorter than the list; _owner only serves that message.
  const auto named = [&](const std::vector<std::string>& _ids, const std::string& _owner) {
    std::vector<Engine::Ref<BaseSlot>> slots;
    for (const std::string& id : _ids)
      if (auto it = byId.find(id); it != byId.end())
        slots.emplace_back(it->second);
      else
        Engine::Log::Warning("Shape board \"" + layout.m_Id + "\": " + _owner + " names no slot \"" + id + "\"");
    return slots;
  };
  // Runs after the slots are registered, so an entry can name main slots, crossings and merge
  // slots alike. A second entry for the same slot replaces the lists of the first.
  for (const ShapeBoardLayout::Unlock& unlock : layout.m_Unlocks) {
    auto it = byId.find(unlock.m_Slot);
    if (it == byId.end()) {
      Engine::Log::Warning("Shape board \"" + layout.m_Id + "\": no slot \"" + unlock.m_Slot + "\" to unlock");
      continue;
    }
    it->second->m_NextLockSlots = named(unlock.m_NextLock, unlock.m_Slot);
    it->second->m_NextLockAndForSaleSlots = named(unlock.m_NextForSale, unlock.m_Slot);
  }

  auto& income = board.CreateChild("IncomeFeedbacks").AddComponent<Engine::FeedbackSequence>();
  income.AddStep<Feedbacks::ZarvoFeedbackSound>().Sfx = Engine::SoundBank::Of(world).Get("coin");
  controller.m_IncomeFeedbacks = &income;

  // The static view shows the layout's view of the board beside the interface's columns and bars.
  // The zoom-out view frames the target group: two corners of that same view and every unlocked
  // crossing, so a crossing unlocked outside the view widens it.
  auto& group = board.AddComponent<Engine::CameraTargetGroup>();
  // The camera size is half the height of the view: a size of 8 gives a half view of 4.5 by 8.
  const glm::vec2 halfView{layout.m_CameraSize * kPortraitAspect, layout.m_CameraSize};
  // Two opposite corners are enough to span the whole rectangle of the view.
  for (const glm::vec2& corner : {layout.m_CameraCenter - halfView, layout.m_CameraCenter + halfView}) {
    auto& anchor = board.CreateChild("ViewCorner");
    anchor.GetTransform().SetLocalPosition({corner, 0.0F});
    group.AddMember(anchor, 1.0F, 0.0F);
  }
  // Both cameras start with the same centre and size; only the zoom-out one is then given the
  // target group.
  const auto camera = [&](const char* _name) -> Engine::VirtualCamera& {
    return AddBoardCamera(board, _name, layout.m_CameraCenter, layout.m_CameraSize);
  };
  controller.m_VCamStatic = &camera("VCamStatic");
  auto& zoomOut = camera("VCamZoomOut");
  zoomOut.SetTargetGroup(&group);
  zoomOut.SetGroupFramingSize(1.0F);
  // Keeps the zoom-out view between the size of the static view and 1.6 times that, so a size of 8
  // can grow to 12.8 and no further.
  zoomOut.SetOrthographicSizeLimits(layout.m_CameraSize, layout.m_CameraSize * 1.6F);
  controller.m_VCamZoomOut = &zoomOut;
  // Must stay last: what the slots need when they are enabled, such as the links from crossings to
  // main slots, has to be set above.
  board.SetActive(true);
  return controller;
}

// Repeats the grid of the player's board without the merge slots, price tags, slot feedbacks,
// guides and unlock links. The board is returned inactive, so whoever shows it has to activate it.
GridController_ViewState& ShapeBoardBuilder::BuildViewBoard(Engine::SceneObject& _parent,
                                                            const ShapeBoardLayout::Data& _layout) {
  // Far to the right of the player's board: its camera shows it alone.
  ShapeBoardLayout::Data layout = _layout;
  // The same square as the player's board (whose build warns about a side out of range).
  layout.m_Columns = std::clamp(layout.m_Columns, 1, kMaxSide);
  layout.m_Rows = std::clamp(layout.m_Rows, 1, kMaxSide);
  // The origin and the camera centre move by the same amount, so the camera stays over the board.
  layout.m_Origin.x += kViewBoardOffset;
  layout.m_CameraCenter.x += kViewBoardOffset;
  layout.m_CameraCenter.y += kViewCameraRise;  // the board sits a little lower, clear of the view's title
  Engine::World& world = _parent.GetWorld();
  auto& board = _parent.CreateChild("ViewBoard");
  board.SetActive(false);
  auto& view = board.AddComponent<GridController_ViewState>();
  view.m_CurrencyTimePeriod = EarningPeriod::Checked(layout.m_CurrencyTimePeriod, layout.m_Id, false);
  // The prefix is what tells these slots from those of the player's board, which get the same Id
  // results without it.
  const std::string prefix = GridController_ViewState::kIdPrefix;
  const int slotLayer = ShapeLayers::Slot(world);
  const std::array<glm::vec4, 4> look{Palette::kBoard, Palette::kSlotLocked, Palette::kSlotLocked, Palette::kSlotUnlocked};
  // Sets the modifier and the rotor as BuildBoard does, but adds no orbit ring to the unlocked
  // display.
  const auto mainSlot = [&](const glm::vec2& _at, const std::string& _id) -> Slot_Main& {
    auto& slot = BuildSlot<Slot_Main>(board, prefix + _id, layout.PositionOf(_at), _at, slotLayer);
    StateLooks(slot, look, {false, true, true, true});
    slot.m_Modifier = &slot.GetObject().AddComponent<ShapeModifier>();
    slot.m_RotateObjects = &slot.GetObject().CreateChild("Rotor");
    return slot;
  };
  for (int x = 1; x <= layout.m_Columns; ++x)
    view.m_MainHorizontalSlots.emplace_back(&mainSlot({static_cast<float>(x), 0.0F}, Id("H", x)));
  for (int y = 1; y <= layout.m_Rows; ++y)
    view.m_MainVerticalSlots.emplace_back(&mainSlot({0.0F, static_cast<float>(y)}, Id("V", y)));
  // The main slot lists have to be full by now, as each crossing takes its column and row slot
  // from them.
  for (int y = 1; y <= layout.m_Rows; ++y)
    for (int x = 1; x <= layout.m_Columns; ++x) {
      const glm::vec2 at{static_cast<float>(x), static_cast<float>(y)};
      auto& slot = BuildSlot<Slot_Inner>(board, prefix + Id("X", x, y), layout.PositionOf(at), at, slotLayer);
      StateLooks(slot, look, {false, true, true, true});
      slot.m_HorizontalSlot = view.m_MainHorizontalSlots[static_cast<std::size_t>(x - 1)];
      slot.m_VerticalSlot = view.m_MainVerticalSlots[static_cast<std::size_t>(y - 1)];
      view.m_InnerSlots.emplace_back(&slot);
    }
  const glm::vec2 low = layout.PositionOf({0.0F, 0.0F});
  const glm::vec2 high = layout.PositionOf({static_cast<float>(layout.m_Columns), static_cast<float>(layout.m_Rows)});
  auto& backdrop = board.CreateChild("Backdrop");
  backdrop.GetTransform().SetLocalPosition({0.5F * (low + high), 0.3F});
  Tile(backdrop, high - low + glm::vec2(kTile + 0.4F), Palette::kPanel, kBackdropOrder);
  auto& income = board.CreateChild("IncomeFeedbacks").AddComponent<Engine::FeedbackSequence>();
  income.AddStep<Feedbacks::ZarvoFeedbackSound>().Sfx = Engine::SoundBank::Of(world).Get("coin");
  view.m_IncomeFeedbacks = &income;
  view.m_VCam = &AddBoardCamera(board, "VCam", layout.m_CameraCenter, layout.m_CameraSize);
  return view;
}

void ShapeBoardBuilder::BuildControls(Engine::SceneObject& _parent) {
  auto& controls = _parent.CreateChild("BoardControls");
  controls.AddComponent<TapTapController>();
  controls.AddComponent<Dragger2>();
}

// Returns null, after logging an error, when the store has no layout of that name; the caller has
// to check for it. The type is registered before the folder is mapped, so that the store knows it
// when it looks for the layout.
std::shared_ptr<ShapeBoardLayout> ShapeBoardBuilder::FindLayout(Engine::World& _world, const std::string& _name) {
  Engine::AssetTypes::Register<ShapeBoardLayout>("ShapeBoardLayout");
  Engine::AssetStore& store = _world.GetAssets();
  // Maps the folder only while the store does not have it loaded, so later calls can go straight
  // to Find.
  if (!store.IsLoaded(kFolder)) store.MapFolder(kFolder, "levels/shapeboard");
  auto layout = store.Find<ShapeBoardLayout>(kFolder, _name);
  if (!layout) Engine::Log::Error("No shape board \"" + _name + "\" in content/levels/shapeboard");
  return layout;
}

void ShapeBoardBuilder::Build(Engine::Scene& _scene) {
  auto& root = _scene.CreateObject("Level");
  // No gear board here: its legend, boosts and tutorial stay hidden; the cards buy shapes.
  auto& kind = root.AddComponent<Core::LevelKind>();
  kind.m_ShowsBoardHud = false;
  kind.m_ShowsUpgrades = true;
  kind.m_Hint = "Merge equal shapes on the edges";
  // The shapes turn at their slots' own speed and the time away pays from the gear board: those
  // two cards would sell steps that change nothing here.
  kind.m_UnofferedUpgrades = {"Speed", "OfflineEarning"};
  auto& manager = root.CreateChild("LevelManager").AddComponent<Managers::LevelManager>();
  const auto layout = FindLayout(_scene.GetWorld(), kSceneName);
  // Leaves the level with its kind and a LevelManager whose board references are not filled in.
  if (!layout) return;
  // BuildBoard corrects only its own copy, so BuildViewBoard below gets the layout as authored and
  // clamps the sides again.
  GridController& controller = BuildBoard(root, layout->m_Data);
  manager.m_MapControllerObject = &controller.GetObject();
  manager.m_GridController = &controller;
  // BuildBoard adds the target group to the same object as the controller, which is why it can be
  // fetched from there.
  manager.m_CameraTargetGroup = controller.GetObject().GetComponent<Engine::CameraTargetGroup>();
  // Needs the finished controller, so it comes after BuildBoard.
  manager.m_ColumnMultiplierController = &ColumnMultiplierBuilder::Build(controller, layout->m_Data.m_ColumnMultipliers);
  manager.m_GridController_ViewState = &BuildViewBoard(root, layout->m_Data);
  BuildControls(root);
}

}  // namespace Zarvo::Game

/*
 * Turns a layout's list of column multipliers into badges parented to the main slots they name,
 * and hands them in list order to one new controller. Each badge is an object with a hidden
 * container that holds two looks, the offer and the unlocked badge. The multiplier keeps the looks
 * and their texts in parallel lists, so the order in which the looks are built is the order of its
 * states. While building, each badge is also linked to the one built after it.
 */
#include "game/scenes/column_multiplier_builder.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawables.h"
#include "game/gearboard/board_button.h"
#include "game/kit/palette.h"
#include "game/scenes/world_label.h"
#include "game/shapeboard/column_multiplier_controller.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/slot_main.h"

namespace Zarvo::Game {

namespace {

namespace Palette = UI::Palette;

constexpr int kBadgeOrder = 30;
const glm::vec2 kBadgeSize{1.2F, 0.46F};

// Horizontal slots are searched before vertical ones, so an id found in both gives the horizontal
// slot. Refs whose slot is gone are passed over.
Slot_Main* MainSlot(const GridController& _board, const std::string& _id) {
  for (const auto* list : {&_board.m_MainHorizontalSlots, &_board.m_MainVerticalSlots})
    for (const auto& ref : *list)
      if (Slot_Main* slot = ref.Get(); slot != nullptr && slot->m_Id == _id) return slot;
  return nullptr;
}

// One look of the badge: a pill with the multiplier written on it.
Engine::SceneObject& Look(Engine::SceneObject& _container, const char* _name, const glm::vec4& _fill,
                          const glm::vec4& _text, float _outline, SlotColumnMultiplier& _multiplier) {
  auto& look = _container.CreateChild(_name);
  auto& pill = look.AddComponent<Engine::RoundedRect>();
  pill.m_Size = kBadgeSize;
  // Half the height as radius rounds the short ends fully: a height of 0.46 gives 0.23.
  pill.m_CornerRadius = 0.5F * kBadgeSize.y;
  pill.m_OutlineWidth = _outline;
  pill.m_Color = _fill;
  pill.m_SortingOrder = kBadgeOrder;
  // Text and look are appended in the same call, so index i of m_MultiplyTexts belongs to index i
  // of m_States.
  _multiplier.m_MultiplyTexts.emplace_back(&WorldLabel(look, "Text", "", 0.28F, _text, kBadgeOrder + 1));
  look.SetActive(false);
  _multiplier.m_States.emplace_back(&look);
  return look;
}

}  // namespace

ColumnMultiplierController& ColumnMultiplierBuilder::Build(
    GridController& _board, const std::vector<ShapeBoardLayout::ColumnMultiplier>& _entries) {
  Engine::SceneObject& board = _board.GetObject();
  auto& controller = board.CreateChild("ColumnMultipliers").AddComponent<ColumnMultiplierController>();
  SlotColumnMultiplier* previous = nullptr;
  for (const ShapeBoardLayout::ColumnMultiplier& entry : _entries) {
    Slot_Main* slot = MainSlot(_board, entry.m_Slot);
    if (slot == nullptr) {
      Engine::Log::Warning("Column multiplier " + entry.m_Id + ": no main slot \"" + entry.m_Slot + "\"; skipped");
      continue;
    }
    // Below a slot of the bottom row, left of one of the left column.
    auto& object = slot->GetObject().CreateChild(entry.m_Id);
    // An exact comparison: only a row stored as 0 counts as the bottom one. The corner slot of the
    // left column therefore gets its badge below, not beside it.
    const bool bottomRow = slot->m_Coordinate.y == 0.0F;
    object.GetTransform().SetLocalPosition(bottomRow ? glm::vec3(0.0F, -1.0F, -0.3F) : glm::vec3(-1.3F, 0.0F, -0.3F));
    auto& multiplier = object.AddComponent<SlotColumnMultiplier>();
    multiplier.m_Id = entry.m_Id;
    multiplier.m_Multiplier = entry.m_Multiplier;
    multiplier.m_MainSlot = slot;
    auto& container = object.CreateChild("Container");
    // Hidden on top of the looks being hidden: the container and one of its looks must both be
    // switched on before the badge shows.
    container.SetActive(false);
    multiplier.m_Container = &container;
    // Offered: a video button; unlocked: a gold badge.
    auto& offer = Look(container, "LockedAndForSale", Palette::kAccent, Palette::kText, 0.0F, multiplier);
    offer.AddComponent<Engine::BoxCollider>(kBadgeSize);
    // The click handler holds a Ref, not a reference, so a click after the multiplier is gone does
    // nothing.
    const Engine::Ref<SlotColumnMultiplier> owner(&multiplier);
    offer.AddComponent<BoardButton>().m_OnClick = [owner] {
      if (SlotColumnMultiplier* target = owner.Get()) target->OnClickUnlockBtn();
    };
    Look(container, "Unlocked", Palette::kCoin, Palette::kCoin, 0.06F, multiplier);
    // The outline look draws the pill's rim only; a plain ground keeps the number readable.
    auto& ground = multiplier.m_States.back().Get()->AddComponent<Engine::RoundedRect>();
    // Slightly smaller than the pill, 1.12 by 0.38, and one order below it, so the gold rim stays
    // visible around the ground.
    ground.m_Size = kBadgeSize - glm::vec2(0.08F);
    ground.m_CornerRadius = 0.5F * ground.m_Size.y;
    ground.m_Color = Palette::kPanel;
    ground.m_SortingOrder = kBadgeOrder - 1;
    // Skipped entries do not break the chain: with A, an unknown slot and C, A's next is C. The
    // last badge gets no next one here.
    if (previous != nullptr) previous->m_NextMultiplier = &multiplier;
    previous = &multiplier;
    controller.m_Multipliers.emplace_back(&multiplier);
  }
  return controller;
}

}  // namespace Zarvo::Game

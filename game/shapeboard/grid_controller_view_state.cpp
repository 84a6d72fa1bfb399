/*
 * Runs the board that shows a rival, borrowing templates from the player's board instead of
 * holding its own. Enabling it restarts the payment clock, prepares and unlocks the slots, and
 * links them shortly afterwards. Setup then switches the camera and replaces the main shapes with
 * a selection for the given value. Disabling it drops the view's income hook and returns to the
 * player's camera.
 */
#include "game/shapeboard/grid_controller_view_state.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "game/core/utilities.h"
#include "game/data/remote_parameters.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/shape_board_context.h"
#include "game/shapeboard/shape_inner.h"
#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/shape_template.h"
#include "game/shapeboard/slot_inner.h"
#include "game/shapeboard/slot_main.h"
#include "game/services/board_income.h"

namespace Zarvo::Game {

namespace {

constexpr float kFindRelatedDelay = 0.1F;

}  // namespace

// Null when no level is loaded or the level has no board; each caller here checks for that.
GridController* GridController_ViewState::Templates() {
  const auto* level = Managers::LevelManager::Instance();
  return level != nullptr ? level->m_GridController.Get() : nullptr;
}

// The first payment is due a whole period after the view opens: opening and closing a rich
// rival's view again and again must not pay at every opening.
void GridController_ViewState::OnEnable() {
  RestartEarningClock();
  UnlockSlots();
  // The delayed call holds a reference instead of a bare pointer, because the view may be gone
  // before the delay is over; the call then does nothing.
  Core::Utilities::Utilities::DelayedCall(kFindRelatedDelay, [self = Engine::Ref<GridController_ViewState>(this)] {
    if (GridController_ViewState* view = self.Get()) view->FindReleateds();
  });
  const Engine::Ref<GridController_ViewState> self(this);
  Managers::BoardIncome::s_ViewIncome = [self] {
    const GridController_ViewState* view = self.Get();
    return view != nullptr ? view->GetTotalIncome() : 0.0F;
  };
}

// Back to the player's board: its camera again.
void GridController_ViewState::OnDisable() {
  Managers::BoardIncome::s_ViewIncome = nullptr;
  // The player's board may already be gone, for instance while the level closes, and then no
  // camera is selected.
  if (const GridController* board = Templates())
    Managers::LevelManager::SelectCamera(
        BoardContext::Parameters().m_isCameraZoomOut ? board->m_VCamZoomOut.Get() : board->m_VCamStatic.Get(), 0.0F);
}

void GridController_ViewState::UnlockSlots() {
  // Existing inner shapes mean that the slots were prepared at an earlier opening, so enabling the
  // view again adds no second set.
  if (!ShapeBoardContext::InView() || !m_InnerShapes.empty()) return;
  for (const auto& ref : m_InnerSlots) CreateInnerShape(ref.Get());
  for (const auto* list : {&m_MainHorizontalSlots, &m_MainVerticalSlots})
    for (const auto& ref : *list)
      if (Slot_Main* slot = ref.Get()) slot->SetState(BaseSlot::kUnlockedIndex, false);
  for (const auto& ref : m_InnerSlots)
    if (Slot_Inner* slot = ref.Get()) slot->SetState(BaseSlot::kUnlockedIndex, false);
}

void GridController_ViewState::FindReleateds() {
  for (const auto* list : {&m_MainHorizontalSlots, &m_MainVerticalSlots})
    for (const auto& ref : *list)
      if (Slot_Main* slot = ref.Get()) slot->FindRelatedSlots(m_InnerSlots);
}

void GridController_ViewState::Setup(int _value) {
  Managers::LevelManager::SelectCamera(m_VCam.Get(), 0.0F);
  CreateShapes(_value);
}

void GridController_ViewState::CreateShapes(int _value) {
  // Clearing comes before the board lookup, so the previous rival's shapes disappear even when
  // there are no templates to build new ones from.
  ClearShapes();
  const GridController* board = Templates();
  if (board == nullptr) return;
  const std::vector<ShapeTemplate*> picked = board->GetShapesForRevenue(static_cast<float>(_value));
  // Picks beyond the number of main slots are dropped: 12 picks on a board with 10 main slots make
  // 10 shapes.
  const std::size_t room = m_MainHorizontalSlots.size() + m_MainVerticalSlots.size();
  for (std::size_t i = 0; i < std::min(picked.size(), room); ++i)
    if (picked[i] != nullptr) CreateMainShape(picked[i]->GetId(), nullptr);
}

void GridController_ViewState::ClearShapes() {
  // The list can be emptied first because the shapes are reached through their slots. Each shape
  // is destroyed while its slot still refers to it, and only then is the slot emptied for the next
  // rival.
  m_MainShapes.clear();
  for (const auto* list : {&m_MainHorizontalSlots, &m_MainVerticalSlots})
    for (const auto& ref : *list) {
      Slot_Main* slot = ref.Get();
      if (slot == nullptr) continue;
      if (BaseShape* shape = slot->m_PlacedShape.Get()) shape->GetObject().Destroy();
      slot->EmptyIt();
    }
}

const ShapeTemplate* GridController_ViewState::MainShapeTemplate(const std::string& _id) const {
  const GridController* board = Templates();
  return board != nullptr ? board->GetMainShape(_id) : nullptr;
}

const Engine::Template* GridController_ViewState::InnerShapeTemplate() const {
  const GridController* board = Templates();
  return board != nullptr ? board->m_RefInnerShape.get() : nullptr;
}

}  // namespace Zarvo::Game

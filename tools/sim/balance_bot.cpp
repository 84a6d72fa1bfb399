/*
 * Plays the game by itself, using pointer events and button presses as a player's finger would.
 * Poll is called with the current time: while a stroke is down it only moves or lifts the pointer,
 * and otherwise it calls Think at intervals. Think gathers the buttons, deals with ads and open
 * screens first, then tries the board moves in a fixed order and stops at the first that takes the
 * turn. The board moves turn world positions into window pixels and start a Drag or Tap, which
 * later calls of Poll finish. The policy decides when a duel is started and whether a revive is
 * taken.
 */
#include "tools/sim/balance_bot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/ads/ad_overlay.h"
#include "engine/ads/ad_service.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/input/pointer_event.h"
#include "engine/render/renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/data/incremental_manager.h"
#include "game/data/incremental_property.h"
#include "game/data/player_data.h"
#include "game/economy/ads_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_button.h"
#include "game/gearboard/drag_controller.h"
#include "game/gearboard/drag_lock.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/ui/property_btn.h"
#include "game/ui/tutorial_controller.h"

namespace Zarvo::Sim {

namespace {

// Where a world point shows in window pixels (top-left origin, y down), through the board camera.
bool WorldToWindow(Engine::World& _world, const glm::vec3& _point, const Engine::GestureInput& _input,
                   glm::vec2& _window) {
  const auto* cameras = _world.GetService<Engine::CameraSystem>();
  const Engine::Camera* camera = cameras != nullptr ? cameras->GetWorldCamera() : nullptr;
  // Without a camera the output is left untouched, and Think relies on this to keep its default
  // tap position.
  if (camera == nullptr) return false;
  const glm::vec3 screen = camera->WorldToScreenPoint(_point);
  // The camera counts y from the bottom and the window from the top: in a window 1920 high, a
  // camera y of 500 becomes 1420.
  _window = {screen.x, _input.ScreenSize().y - screen.y};
  return true;
}

// The finger position that holds a carried gear over the point: the drag lifts it by the
// controller's offset above the finger.
glm::vec3 FingerUnderCarried(const glm::vec3& _point) {
  // With an offset of (0, 1, 0), a gear meant for y = 3 needs the finger at y = 2. Without a drag
  // controller the offset is zero and the finger goes to the point itself.
  glm::vec3 offset{0.0F};
  if (Engine::World* world = Engine::World::Current())
    if (const auto controllers = world->FindAllOfType<Game::DragController>(); !controllers.empty())
      offset = controllers.front()->m_Offset;
  return {_point.x - offset.x, _point.y - offset.y, _point.z};
}

constexpr const char* kGearProperty = "Add";
constexpr const char* kGearCard = "AddBtn";

bool IsInventory(const Game::BaseGridSlot& _slot) { return _slot.m_SlotType == Game::BaseGridSlot::SlotType::MergeSlot; }

// What a finger can pick up: a placed gear that takes touches (a tutorial step may hold them back)
// and that nothing holds where it is.
bool IsMovable(const Game::Gear& _gear) {
  // Callers dereference m_PlacedSlot after this function returns true, so the slot check has to
  // stay.
  if (!_gear.m_PlacedSlot || _gear.m_State != Game::Gear::State::Placed) return false;
  // A gear without a collider is not ruled out here; only a disabled collider is.
  if (const auto* touch = _gear.GetObject().GetComponent<Engine::Collider>(); touch != nullptr && !touch->IsEnabled())
    return false;
  for (const Game::DragLock* lock : _gear.GetWorld().FindAllOfType<Game::DragLock>())
    if (lock->IsDragLocked(_gear.GetObject())) return false;
  return true;
}

}  // namespace

std::optional<BalanceBot::Policy> BalanceBot::PolicyNamed(std::string_view _name) {
  for (const auto& [name, policy] : kPolicies)
    if (_name == name) return policy;
  return std::nullopt;
}

void BalanceBot::NoteLoss(double _now) {
  const auto* game = Managers::GameManager::Instance();
  const bool lost = game != nullptr && game->m_State == Managers::GameManager::State::Failed;
  // The retry time is set only when the loss is first seen. Setting it on each thought while the
  // state is still Failed would keep pushing the retry further away.
  if (lost && !m_SawLoss) m_RetryAt = _now + kRetrySeconds;
  m_SawLoss = lost;
}

bool BalanceBot::WantsDuelNow(double _now) const { return m_Policy == Policy::Player && _now >= m_RetryAt; }

bool BalanceBot::VideoReady() const {
  const auto* ads = Managers::AdsManager::Instance();
  return ads != nullptr && ads->IsRewardedReady();
}

bool BalanceBot::InDuel() const {
  const auto* levels = Managers::LevelManager::Instance();
  return levels != nullptr && levels->m_CurrentState == Managers::LevelManager::State::Duel;
}

bool BalanceBot::PressIfThere(std::string_view _name) {
  // m_Buttons is filled at the start of Think, so a press only makes sense within the same
  // thought.
  Engine::UI::Button* button = Engine::UI::Button::FindByName(m_Buttons, _name);
  if (button == nullptr) return false;
  // As a finger would: what covers the whole screen (a full-screen ad) takes the press.
  Engine::GestureInput& input = Engine::GestureInput::Of(*m_World);
  // The screen centre is the starting value because the result of GetCanvasCentre is not checked.
  glm::vec2 at = 0.5F * input.ScreenSize();
  button->GetCanvasCentre(at);
  // True here means that the turn is used up, not that the button reacted. The caller then stops
  // instead of trying other buttons under the same cover.
  if (input.IsPressTaken(at)) return true;
  // A button the screen holds back (a tutorial step, a disabled card) does not count as pressed.
  return button->Press();
}

bool BalanceBot::AnswerScreen() {
  static constexpr std::array kAlways{"TapToPlayBtn", "PlayBtn", "NextBtn"};
  static constexpr std::array kWithVideo{"OfflineMultiplyBtn", "SpeedBoostYesBtn", "IncomeBoostYesBtn",
                                         "AutoClickBoostYesBtn", "MergeBoostYesBtn", "RewardClaimBtn"};
  static constexpr std::array kWithout{"OfflineClaimBtn", "SpeedBoostNoBtn", "IncomeBoostNoBtn", "AutoClickBoostNoBtn",
                                       "MergeBoostNoBtn", "RewardCollectBtn", "RestartBtn"};
  // The order of the three groups matters: buttons that move the game on come first, then the
  // offers that need a video, and the refusals last. If a video is ready but no video button takes
  // a press, the search still goes on to the refusals, so a screen is not left unanswered.
  for (const char* name : kAlways)
    if (PressIfThere(name)) return true;
  if (VideoReady()) {
    for (const char* name : kWithVideo)
      if (PressIfThere(name)) return true;
    // A revive is another try at once; the player plays the board first.
    if (m_Policy == Policy::Greedy && PressIfThere("ReturnBtn")) return true;
  }
  for (const char* name : kWithout)
    if (PressIfThere(name)) return true;
  return false;
}

bool BalanceBot::TakeBoost() {
  if (!VideoReady()) return false;
  static constexpr std::array kBoosts{"SpeedBoostBtn", "IncomeBoostBtn", "AutoClickBoostBtn", "MergeBoostBtn"};
  for (const char* name : kBoosts)
    if (PressIfThere(name)) return true;
  // The gear boost is tried last and only with a free inventory slot.
  const Game::Grid* grid = Game::MapController::FindActiveGrid();
  return grid != nullptr && grid->GetEmptyMergeSlotCount() > 0 && PressIfThere("AddGearBoostBtn");
}

bool BalanceBot::TakeFreeGroup(double _now, Engine::GestureInput& _input) {
  Game::Grid* grid = Game::MapController::FindActiveGrid();
  // The first-play tutorial holds the board's buttons but its own.
  if (grid == nullptr || !VideoReady() || UI::TutorialController::IsUnderWay(*m_World)) return false;
  for (const auto& ref : grid->m_GroupUnLockers) {
    const Game::GroupUnLocker* locker = ref.Get();
    if (locker == nullptr || locker->m_State != Game::GroupUnLocker::State::UnlockMethodFree) continue;
    const auto free = static_cast<std::size_t>(Game::GroupUnLocker::State::UnlockMethodFree);
    // The state's number is used as an index into m_States, so the size is checked first and a
    // short list simply gives no offer.
    const Engine::SceneObject* offer = free < locker->m_States.size() ? locker->m_States[free].Get() : nullptr;
    const Engine::SceneObject* button = offer != nullptr ? offer->FindChild("FreeMethodBtn") : nullptr;
    // Only an offer on the screen can be tapped.
    if (button == nullptr || !button->IsActiveInHierarchy()) continue;
    glm::vec2 at;
    if (!WorldToWindow(*m_World, button->GetTransform().GetPosition(), _input, at)) return false;
    Tap(_now, at, _input);
    return true;
  }
  return false;
}

bool BalanceBot::Merge(double _now, Engine::GestureInput& _input) {
  Game::Grid* grid = Game::MapController::FindActiveGrid();
  if (grid == nullptr) return false;
  Game::Gear* from = nullptr;
  Game::Gear* onto = nullptr;
  // The search keeps the mergeable pair with the lowest level. With a pair of level 3 found first
  // and one of level 1 later, the level 1 pair wins; at equal levels the first one stays.
  int lowest = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < grid->m_Gears.size(); ++i) {
    Game::Gear* a = grid->m_Gears[i].Get();
    // A gear without m_NextGear has nothing to merge into. A level equal to the best so far is
    // skipped too, since it could not improve the choice.
    if (a == nullptr || !a->m_PlacedSlot || !a->m_NextGear || a->m_Level >= lowest) continue;
    // Starting after i visits each pair once and never pairs a gear with itself.
    for (std::size_t j = i + 1; j < grid->m_Gears.size(); ++j) {
      Game::Gear* b = grid->m_Gears[j].Get();
      if (b == nullptr || !b->m_PlacedSlot || b->m_Id != a->m_Id) continue;
      // The gear carried is the one in the inventory, or else the one further from the motor.
      Game::Gear* carried = IsInventory(*a->m_PlacedSlot.Get()) ? a : b;
      Game::Gear* other = carried == a ? b : a;
      // If the preferred gear is held in place, the other one may be carried instead. Only the
      // carried gear has to be movable; the one that receives it just has to be placed.
      if (!IsMovable(*carried)) std::swap(carried, other);
      if (!IsMovable(*carried) || other->m_State != Game::Gear::State::Placed) continue;
      from = carried;
      onto = other;
      lowest = a->m_Level;
      break;
    }
  }
  if (from == nullptr) return false;
  glm::vec2 start;
  glm::vec2 end;
  // The stroke begins on the carried gear's slot but ends below the target by the drag offset,
  // because the gear floats above the finger only once it has been picked up.
  if (!WorldToWindow(*m_World, from->m_PlacedSlot->GetTransform().GetPosition(), _input, start) ||
      !WorldToWindow(*m_World, FingerUnderCarried(onto->m_PlacedSlot->GetTransform().GetPosition()), _input, end))
    return false;
  Drag(_now, start, end, _input);
  return true;
}

bool BalanceBot::Place(double _now, Engine::GestureInput& _input) {
  Game::Grid* grid = Game::MapController::FindActiveGrid();
  if (grid == nullptr) return false;
  Game::BaseGridSlot* target = nullptr;
  // The first slot that accepts a gear wins, so the order of m_SortedSlots decides where the board
  // is filled first.
  for (const auto& ref : grid->m_SortedSlots)
    if (Game::GridSlot* slot = ref.Get(); slot != nullptr && slot->IsCanBePlaced()) {
      target = slot;
      break;
    }
  if (target == nullptr) return false;
  for (const auto& ref : grid->m_Gears) {
    const Game::Gear* gear = ref.Get();
    // IsMovable must come before IsInventory, because it makes sure that there is a slot to
    // dereference.
    if (gear == nullptr || !IsMovable(*gear) || !IsInventory(*gear->m_PlacedSlot.Get())) continue;
    glm::vec2 start;
    glm::vec2 end;
    if (!WorldToWindow(*m_World, gear->m_PlacedSlot->GetTransform().GetPosition(), _input, start) ||
        !WorldToWindow(*m_World, FingerUnderCarried(target->GetTransform().GetPosition()), _input, end))
      return false;
    Drag(_now, start, end, _input);
    return true;
  }
  return false;
}

bool BalanceBot::Buy(double _now, Engine::GestureInput& _input) {
  const auto* player = Data::PlayerData::Instance();
  auto* upgrades = IncrementalIdle::IncrementalManager::Instance();
  Game::Grid* grid = Game::MapController::FindActiveGrid();
  if (player == nullptr || upgrades == nullptr || grid == nullptr) return false;
  const std::int64_t coins = player->m_Data.m_Currencies.m_Coin.m_Value;
  // Cards and locked groups compete through this one price. A later candidate must be strictly
  // cheaper, so at equal cost a card is preferred to a group.
  std::int64_t cheapest = std::numeric_limits<std::int64_t>::max();
  std::string card;
  Game::GroupUnLocker* group = nullptr;
  for (const UI::PropertyBtn* button : m_World->FindAllOfType<UI::PropertyBtn>()) {
    const std::string& name = button->GetObject().GetName();
    const Engine::UI::Button* pressable = Engine::UI::Button::FindByName(m_Buttons, name);
    if (pressable == nullptr || !pressable->IsActiveAndEnabled() || !pressable->IsInteractable()) continue;
    const bool gear = button->m_PropertyId == kGearProperty;
    // A new gear needs a free inventory slot, so its card is passed over when the inventory is
    // full.
    if (gear && grid->GetEmptyMergeSlotCount() == 0) continue;
    const IncrementalIdle::IncrementalProperty* property = upgrades->GetProperty(button->m_PropertyId);
    const IncrementalIdle::IncrementalValue* next = property != nullptr ? property->GetNextValue() : nullptr;
    if (next == nullptr || next->m_Cost > coins) continue;
    // With nothing waiting in the inventory, a new gear (to place or to merge) comes first.
    if (gear && static_cast<std::size_t>(grid->GetEmptyMergeSlotCount()) == grid->m_MergeSlots.size()) {
      card = name;
      // No cost of zero or more is below -1, so the groups checked next cannot replace the gear.
      cheapest = -1;
      break;
    }
    if (next->m_Cost >= cheapest) continue;
    cheapest = next->m_Cost;
    card = name;
  }
  for (const auto& ref : grid->m_GroupUnLockers) {
    Game::GroupUnLocker* locker = ref.Get();
    if (locker == nullptr || locker->m_State != Game::GroupUnLocker::State::UnlockMethodCoin) continue;
    const Game::BoardButton* board = locker->m_CoinMethodBtn.Get();
    if (board == nullptr || !board->IsInteractable() || !board->GetObject().IsActiveInHierarchy()) continue;
    if (locker->m_Cost > coins || locker->m_Cost >= cheapest) continue;
    cheapest = locker->m_Cost;
    group = locker;
  }
  // A group is set only if it was cheaper than the chosen card, so it is bought first. For
  // example, with a card at 80 and a group at 50 the group gets the tap, and the card waits for a
  // later thought.
  if (group != nullptr) {
    glm::vec2 at;
    if (!WorldToWindow(*m_World, group->m_CoinMethodBtn->GetTransform().GetPosition(), _input, at)) return false;
    Tap(_now, at, _input);
    return true;
  }
  if (!card.empty() && PressIfThere(card)) return true;
  // Nothing to play with and nothing affordable: the free gear for a video.
  if (grid->m_Gears.empty() && VideoReady()) return PressIfThere(kGearCard);
  return false;
}

void BalanceBot::Tap(double _now, const glm::vec2& _window, Engine::GestureInput& _input) {
  Drag(_now, _window, _window, _input);
  // Drag has just set the end for a full drag, so the shorter time must be written after it.
  m_Stroke.m_End = _now + 0.05;
}

void BalanceBot::Drag(double _now, const glm::vec2& _from, const glm::vec2& _to, Engine::GestureInput& _input) {
  m_Stroke = {_from, _to, _now, _now + kDragSeconds};
  // Each stroke gets a new pointer number, and its Down, Move and Up events all carry that number.
  ++m_Pointer;
  _input.Push({Engine::PointerEvent::Kind::Down, m_Pointer, _from});
  // Only the press is sent here. Poll sends the moves and the release, so the game sees the stroke
  // spread over several frames.
  m_Down = true;
}

bool BalanceBot::CloseAd(double _now, Engine::GestureInput& _input) {
  const Engine::AdNetwork* ads = Engine::AdService::Find(*m_World);
  if (ads == nullptr || !ads->GetView().m_FullScreen) return false;
  // A player watches to the end, then closes it.
  if (ads->GetView().m_SecondsLeft <= 0.0F) {
    const glm::vec2 canvas(Engine::Renderer::Of(*m_World).RefreshView().m_CanvasSize);
    Tap(_now, Engine::AdOverlay::CloseCentre(canvas), _input);
  }
  // While a full-screen ad is up the turn counts as taken even without a tap, which keeps Think
  // away from the screens and the board behind it.
  return true;
}

void BalanceBot::Think(double _now, Engine::GestureInput& _input) {
  // The list is renewed on each thought, before anything that looks up a button by name;
  // AnswerScreen, TakeBoost and Buy all depend on it.
  m_Buttons = m_World->FindAllOfType<Engine::UI::Button>();
  // The loss is noted before the screens are answered, since a press there may leave the failed
  // state within the same thought.
  NoteLoss(_now);
  if (CloseAd(_now, _input) || AnswerScreen()) return;
  Game::Grid* grid = Game::MapController::FindActiveGrid();
  // The default tap position is the screen centre. It stays in use if there is no grid, no first
  // slot or no camera.
  glm::vec2 board = 0.5F * _input.ScreenSize();
  if (grid != nullptr && !grid->m_SortedSlots.empty() && grid->m_SortedSlots.front())
    WorldToWindow(*m_World, grid->m_SortedSlots.front()->GetTransform().GetPosition(), _input, board);
  // During a duel the bot only taps the centre, and none of the board moves below are tried.
  if (InDuel()) {
    Tap(_now, 0.5F * _input.ScreenSize(), _input);
    return;
  }
  // With the Player policy a duel that is due comes before any work on the board. After a loss the
  // retry time holds it back, and the board moves get their turn.
  if (WantsDuelNow(_now) && PressIfThere("DuelBtn")) return;
  // Room for eight more gears is worth a video more than any boost is.
  if (Merge(_now, _input) || Place(_now, _input) || TakeFreeGroup(_now, _input) || TakeBoost() || Buy(_now, _input))
    return;
  // Greedy reaches this point only when no board move was possible, so it spends on the board
  // first and starts the duel afterwards.
  if ((m_Policy == Policy::Greedy || WantsDuelNow(_now)) && PressIfThere("DuelBtn")) return;
  Tap(_now, board, _input);
}

void BalanceBot::Poll(double _realTime, Engine::GestureInput& _input) {
  if (m_Down) {
    if (_realTime >= m_Stroke.m_End) {
      // The release is sent at the exact end point, so a drag lands on its target even if the last
      // move fell well short of it.
      _input.Push({Engine::PointerEvent::Kind::Up, m_Pointer, m_Stroke.m_To});
      m_Down = false;
    } else {
      // The share of the stroke done so far: for one from 2.0 to 2.4 seconds, time 2.1 gives 0.25,
      // a quarter of the way. A tap has equal ends, so its moves stay in place.
      const auto t = static_cast<float>((_realTime - m_Stroke.m_Start) / (m_Stroke.m_End - m_Stroke.m_Start));
      _input.Push({Engine::PointerEvent::Kind::Move, m_Pointer, glm::mix(m_Stroke.m_From, m_Stroke.m_To, t)});
    }
    // No thought happens while the pointer is down, so a stroke always ends before another one can
    // overwrite m_Stroke.
    return;
  }
  if (_realTime < m_NextThink) return;
  m_NextThink = _realTime + kThinkSeconds;
  Think(_realTime, _input);
}

}  // namespace Zarvo::Sim

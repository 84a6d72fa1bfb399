/*
 * Runs one gear of the board: each update settles whether it rests in its slot, what a turn earns
 * and whether its ball touches another gear. A touch calls Turn on the other gear, which spins
 * once, casts its own ball's rays meanwhile and hands its income to the Income component at the
 * end, so motion travels from gear to gear. Turning and changing direction share m_isRotating, so
 * neither starts during the other. Boost events set the income multiplier that the next update
 * reads.
 */
#include "game/gearboard/gear.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/scene_refs.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/board_layers.h"
#include "game/gearboard/contact_ray.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/grid_slot_modifier.h"
#include "game/gearboard/income.h"
#include "game/gearboard/map.h"
#include "game/gearboard/starter.h"
#include "game/services/ad_notifications.h"
#include "game/services/boost_effects.h"

namespace Zarvo::Game {

namespace {
constexpr float kPlacementSeconds = 0.15F;
constexpr float kFacingSeconds = 0.1F;

bool IsOdd(float _value) { return std::fmod(_value, 2.0F) != 0.0F; }
}  // namespace

// Degrees about z, counter-clockwise from up, which is why left is 90 and right is 270.
float Gear::DirectionAngle(Direction _direction) {
  switch (_direction) {
    case Direction::Up:
      return 0.0F;
    case Direction::Right:
      return 270.0F;
    case Direction::Bottom:
      return 180.0F;
    case Direction::Left:
      return 90.0F;
  }
  return 0.0F;
}

Map* Gear::GetMap() const {
  const BaseGridSlot* slot = m_PlacedSlot.Get();
  return slot != nullptr ? slot->m_ParentMap.Get() : nullptr;
}

// A linear search of the grid's gears; -1 when the gear has no slot, its map has no grid or the
// list does not hold it.
int Gear::GetIndex() const {
  const Map* map = GetMap();
  const Grid* grid = map != nullptr ? map->m_Grid.Get() : nullptr;
  if (!m_PlacedSlot || grid == nullptr) return -1;
  for (std::size_t i = 0; i < grid->m_Gears.size(); ++i)
    if (grid->m_Gears[i].Get() == this) return static_cast<int>(i);
  return -1;
}

bool Gear::IsPlacedGridSlot() const {
  const BaseGridSlot* slot = m_PlacedSlot.Get();
  return slot != nullptr && slot->m_SlotType == BaseGridSlot::SlotType::GridSlot;
}

// Gives neighbours in a row or column opposite turns, as meshed gears need. Slot (0,0) gives -360,
// (1,0) and (0,1) give 360, and (1,1) gives -360 again.
float Gear::GetRotateDirection() const {
  const BaseGridSlot* slot = m_PlacedSlot.Get();
  const glm::vec2 coordinate = slot != nullptr ? slot->m_Coordinate : glm::vec2(0.0F);
  const float a = IsOdd(coordinate.y) ? -360.0F : 360.0F;
  return IsOdd(coordinate.x) ? a : -a;
}

void Gear::ResetPlacement() {
  const BaseGridSlot* slot = m_PlacedSlot.Get();
  Engine::SceneObject* container = slot != nullptr ? slot->m_PlacementContainer.Get() : nullptr;
  if (container == nullptr) return;
  // Parented first, so that the local zero the glide heads for is the container's own origin.
  // Arriving at local z 0 is also what lets FindState call the gear placed again.
  GetObject().SetParent(container);
  auto& tweens = Engine::TweenService::Of(GetWorld());
  tweens.LocalMove(GetObject(), glm::vec3(0.0F), kPlacementSeconds).SetLink(*this);
  tweens.Scale(GetObject(), glm::vec3(1.0F), kPlacementSeconds).SetLink(*this);
}

void Gear::SetColor() {
  const auto& parameters = BoardContext::Parameters();
  for (const auto& ref : m_MeshRenderers) {
    Engine::Drawable* renderer = ref.Get();
    if (renderer == nullptr) continue;
    if (parameters.m_CurveInnerColor) renderer->m_Color = m_Color;
    renderer->m_EmissionColor = m_Color * parameters.m_ColorIntensity;
  }
}

// Placed needs a local z of exactly 0. A gear held at the carry depth or still gliding back from
// it counts as dragging, so it neither turns nor casts its rays.
void Gear::FindState() { m_State = GetTransform().GetLocalPosition().z == 0.0F ? State::Placed : State::Dragging; }

const GridSlot* Gear::PlacedGridSlot() {
  // The cast is repeated only when the placed slot has changed, because the income calculation
  // asks for the slot on every update.
  if (!(m_GridSlotFor == m_PlacedSlot)) {
    m_GridSlotFor = m_PlacedSlot;
    m_GridSlot = dynamic_cast<GridSlot*>(m_PlacedSlot.Get());
  }
  return m_GridSlot.Get();
}

void Gear::CalculateIncome() {
  float income = 0.0F;
  const GridSlot* slot = PlacedGridSlot();
  if (slot != nullptr && slot->m_PowerState == GridSlot::PowerState::Active) {
    // Multipliers below 1 are raised to 1 and written back, here and on the slot's modifier, so an
    // unset 0 cannot wipe out the income.
    if (m_PropertyIncomeMultiplier_BoostIncome < 1.0F) m_PropertyIncomeMultiplier_BoostIncome = 1.0F;
    float slotMultiplier = 1.0F;
    if (GridSlotModifier* modifier = slot->m_Modifier.Get()) {
      if (modifier->m_IncomeMultiplier < 1.0F) modifier->m_IncomeMultiplier = 1.0F;
      slotMultiplier = modifier->m_IncomeMultiplier;
    }
    const float upgrade = BoardContext::IncomeUpgradeValue();
    // The upgrade acts as a percentage of the base income and is not multiplied by boost or slot.
    // With base 10, upgrade 50, boost 2 and slot multiplier 3 this is 5 + 60 = 65.
    income = upgrade * (m_BaseIncome / 100.0F) + m_BaseIncome * m_PropertyIncomeMultiplier_BoostIncome * slotMultiplier;
  }
  m_Property.m_Income = income;
}

void Gear::SyncDirection(bool _reverse) {
  const auto* slot = dynamic_cast<const GridSlot*>(m_PlacedSlot.Get());
  if (slot == nullptr || slot->m_PowerState == GridSlot::PowerState::Deactive) return;
  // The head slot's gear faces left without looking for a best neighbour.
  if (slot->m_isHeadSlot) {
    RotateToDirection(Direction::Left);
    return;
  }
  const GridSlot* best = slot->GetBestGridSlot(_reverse);
  if (best == nullptr) return;
  const Engine::SceneObject* container = best->m_PlacementContainer.Get();
  const glm::vec3 target =
      container != nullptr ? container->GetTransform().GetPosition() : best->GetTransform().GetPosition();
  const glm::vec3 own = GetTransform().GetPosition();
  Direction direction;
  // Equal x coordinates mean the same column, so the gear faces up or down; otherwise it faces
  // sideways. The world positions then pick the side, and equal positions leave the facing as it
  // was.
  if (best->m_Coordinate.x == slot->m_Coordinate.x) {
    if (target.y == own.y) return;
    direction = target.y > own.y ? Direction::Up : Direction::Bottom;
  } else {
    if (target.x == own.x) return;
    direction = target.x > own.x ? Direction::Right : Direction::Left;
  }
  RotateToDirection(direction);
}

void Gear::RotateToDirection(Direction _direction) {
  // A request made during a turn or another facing change is dropped, not queued; m_Direction
  // keeps its old value too.
  if (m_isRotating) return;
  Engine::SceneObject* facing = m_DirectionObject.Get();
  m_Direction = _direction;
  if (facing == nullptr) return;
  m_isRotating = true;
  const float angle = DirectionAngle(_direction);
  // The callback runs later and holds references instead of pointers, since the gear or its facing
  // object may be gone by then.
  Engine::Ref<Gear> self(this);
  Engine::Ref<Engine::SceneObject> target(facing);
  Engine::TweenService::Of(GetWorld())
      .LocalRotate(*facing, {0.0F, 0.0F, angle}, kFacingSeconds)
      .SetEase(Engine::Easing::Type::Linear)
      .SetLink(*this)
      .OnComplete([self, target, angle] {
        if (Engine::SceneObject* object = target.Get()) object->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, angle});
        if (Gear* gear = self.Get()) gear->m_isRotating = false;
      });
}

void Gear::Turn() {
  // The driving ball can hit on several frames in a row; refusing while m_isRotating is set makes
  // that one turn and one payment.
  if (m_State != State::Placed || !IsPlacedGridSlot() || m_isRotating) return;
  Engine::SceneObject* spinning = m_RotateObject.Get();
  if (spinning == nullptr) return;
  m_isRotating = true;
  const Map* map = GetMap();
  const Starter* starter = map != nullptr ? map->m_Starter.Get() : nullptr;
  // Both branches are used as seconds per revolution. A base speed of 90 gives 4 seconds; with a
  // tap multiplier of 4 the divisor below is 2, so the turn lasts 2 seconds.
  const float revolution =
      starter != nullptr ? starter->m_TurnedPerSecond : 360.0F / BoardContext::Parameters().m_StarterBaseSpeed;
  const float duration = revolution / (BoardContext::Parameters().m_TapSpeedMultiplier * 0.5F);
  Core::Play(m_TurnStartFeedbacks);
  Engine::Ref<Gear> self(this);
  Engine::TweenService::Of(GetWorld())
      .LocalRotateBy(*spinning, {0.0F, 0.0F, GetRotateDirection()}, duration)
      .SetLink(*this)
      .OnComplete([self] {
        Gear* gear = self.Get();
        if (gear == nullptr) return;
        gear->m_isRotating = false;
        // The income is read when the turn ends, so a boost that starts or stops during the turn
        // changes what it pays.
        if (Income* income = gear->m_IncomeComponent.Get()) income->SetIncome(gear->m_Property.m_Income);
        Core::Play(gear->m_TurnEndFeedbacks);
      });
}

void Gear::CheckRay() {
  // Only a gear that is moving in its slot drives others, so a resting ball costs no physics
  // query.
  if (!m_isRotating || m_State != State::Placed) return;
  const Engine::SceneObject* ball = m_Ball.Get();
  if (ball == nullptr) return;
  if (Gear* touched = ContactRay::Cast(*ball, m_RayDistance, m_BallLayers, this)) touched->Turn();
}

void Gear::OnEnable() {
  // Looked up once here, so that the rays cast during a turn need no layer lookup by name.
  m_BallLayers = BoardLayers::GearBallMask(GetWorld());
  // A gear made or shown during an income boost earns with it from the start.
  m_PropertyIncomeMultiplier_BoostIncome = Managers::BoostEffects::Of(GetWorld()).m_IncomeMultiplier;
  using Managers::EventListener;
  using Managers::EventManager;
  EventManager::StartListening(Events::BoostActive_Income, EventListener::Of(this, &Gear::OnBoostActiveIncome));
  EventManager::StartListening(Events::BoostDeActive_Income, EventListener::Of(this, &Gear::OnBoostDeActiveIncome));
  auto& ads = Managers::AdNotifications::Of(GetWorld());
  // When an advertisement opens, a gear in mid-carry glides back to its slot. The subscriptions
  // are kept so that OnDisable can remove them.
  m_InterstitialSubscription = ads.onInterstitialOpened.Add([this] { ResetPlacement(); }, this);
  m_RewardedSubscription = ads.onRewardedOpened.Add([this] { ResetPlacement(); }, this);
}

void Gear::OnDisable() {
  using Managers::EventListener;
  using Managers::EventManager;
  EventManager::StopListening(Events::BoostActive_Income, EventListener::Of(this, &Gear::OnBoostActiveIncome));
  EventManager::StopListening(Events::BoostDeActive_Income, EventListener::Of(this, &Gear::OnBoostDeActiveIncome));
  auto& ads = Managers::AdNotifications::Of(GetWorld());
  ads.onInterstitialOpened.Remove(m_InterstitialSubscription);
  ads.onRewardedOpened.Remove(m_RewardedSubscription);
}

void Gear::OnStart() { SetColor(); }

void Gear::OnUpdate() {
  // The state comes first because the ray check reads it, and a gear picked up since the last
  // update must stop driving others at once.
  FindState();
  CalculateIncome();
  CheckRay();
}

void Gear::OnBoostActiveIncome(const Managers::EventPayload& _payload) {
  m_PropertyIncomeMultiplier_BoostIncome = Managers::GetFloat(_payload, std::string(Events::Keys::Multiplier), 1.0F);
}

void Gear::OnBoostDeActiveIncome(const Managers::EventPayload& /*_payload*/) {
  m_PropertyIncomeMultiplier_BoostIncome = 1.0F;
}

}  // namespace Zarvo::Game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/drawable.h"
#include "game/core/event_payload.h"

namespace Zarvo::Game {

class BaseGridSlot;
class GridSlot;
class GearTemplate;
class Grid;
class Income;
class Map;

// The piece the player buys, moves and merges: a copy of a gear-pack template. On a powered grid
// slot it faces the neighbour that feeds it, turns one revolution whenever a contact ray touches
// its ball, and pays its income at the end of each revolution.
class Gear : public Engine::Component {
 public:
  enum class State : std::int32_t { Dragging = 0, Placed = 1 };
  enum class Direction : std::int32_t { Up = 0, Right = 1, Bottom = 2, Left = 3 };

  struct Property {
    float m_Income = 1.0F;  // one revolution's income; 1 until first computed
  };

  // Template fields.
  std::string m_Id = "Gear_";
  int m_Level = 0;
  float m_BaseIncome = 1.0F;
  glm::vec4 m_Color{1.0F};
  float m_RayDistance = 0.2F;
  Engine::Ref<GearTemplate> m_PreviousGear;
  Engine::Ref<GearTemplate> m_NextGear;
  Engine::Ref<Engine::SceneObject> m_DirectionObject;
  Engine::Ref<Engine::SceneObject> m_RotateObject;
  Engine::Ref<Engine::SceneObject> m_Ball;
  // Coloured at start: their material colour (when the remote asks) and their glow.
  std::vector<Engine::Ref<Engine::Drawable>> m_MeshRenderers;
  Engine::Ref<Income> m_IncomeComponent;
  Engine::Ref<Engine::FeedbackSequence> m_TurnStartFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_TurnEndFeedbacks;

  // Run-time state.
  State m_State = State::Dragging;
  Direction m_Direction = Direction::Up;
  bool m_isRotating = false;
  Engine::Ref<BaseGridSlot> m_PlacedSlot;
  Property m_Property;
  float m_PropertyIncomeMultiplier_BoostIncome = 1.0F;

  // Position in the grid's gear list of the slot's map; -1 without a slot or when not listed.
  int GetIndex() const;
  const Property& GetProperty() const { return m_Property; }
  bool IsPlacedGridSlot() const;
  // -360 when the slot's x + y is even, +360 when odd: neighbours turn in opposite senses.
  float GetRotateDirection() const;

  void ResetPlacement();
  void SetColor();
  void FindState();
  void SyncDirection(bool _reverse);
  void RotateToDirection(Direction _direction);
  void Turn();
  void CalculateIncome();
  void CheckRay();

  // The facing angle about z of a direction: Up 0, Right 270, Bottom 180, Left 90.
  static float DirectionAngle(Direction _direction);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnBoostActiveIncome(const Managers::EventPayload& _payload);
  void OnBoostDeActiveIncome(const Managers::EventPayload& _payload);
  Map* GetMap() const;
  // The placed slot as a grid slot, or null; worked out again only when the slot changes.
  const GridSlot* PlacedGridSlot();

  Engine::LayerMask m_BallLayers;  // the "GearBall" layer, found when enabled
  Engine::Ref<BaseGridSlot> m_GridSlotFor;  // the slot m_GridSlot was worked out for
  Engine::Ref<GridSlot> m_GridSlot;
  std::uint64_t m_InterstitialSubscription = 0;
  std::uint64_t m_RewardedSubscription = 0;
};

}  // namespace Zarvo::Game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"

namespace Engine {
class VirtualCamera;
}

namespace Zarvo::Game {

class BaseSlot;
class GridController;
class Shape_Inner;
class Shape_Main;
class Slot_Inner;
class Slot_Main;

// A rival's shape board, built on a second board of the level while the rival is viewed: every
// slot unlocked, no merge slots, and main shapes picked from the player's templates so that their
// base incomes add up to a number made from the player's progress and the rival's offset. Its
// slots have ids no save record carries, so the player's save is never touched. While it is shown
// its crossings animate and pay as the player's do.
class GridController_ViewState : public Engine::Component {
 public:
  // The view board's slots are "View" + the player's slot ids.
  static constexpr const char* kIdPrefix = "View";

  float m_CurrencyTimePeriod = 10.0F;
  std::vector<Engine::Ref<Slot_Main>> m_MainHorizontalSlots;
  std::vector<Engine::Ref<Slot_Main>> m_MainVerticalSlots;
  std::vector<Engine::Ref<Slot_Inner>> m_InnerSlots;
  Engine::Ref<Engine::VirtualCamera> m_VCam;
  Engine::Ref<Engine::FeedbackSequence> m_IncomeFeedbacks;
  std::vector<Engine::Ref<Shape_Main>> m_MainShapes;
  std::vector<Engine::Ref<Shape_Inner>> m_InnerShapes;
  double m_LastEarnCurrencyTime = 0.0;

  // Shows the view's camera and fills the board for _value.
  void Setup(int _value);
  void CreateShapes(int _value);
  void ClearShapes();
  // In the view state, once: an inner shape on every crossing, then every slot unlocked.
  void UnlockSlots();
  // Every main slot follows the view's own crossings.
  void FindReleateds();
  Shape_Main* CreateMainShape(const std::string& _shapeId, BaseSlot* _slot);
  void CreateInnerShape(BaseSlot* _slot);
  void RemoveShape(Shape_Main* _shape);

  BaseSlot* GetRandomSlot() const;
  int GetEmptySlotCount() const;
  float GetTotalIncome() const;
  int GetTotalLevel() const;
  void CheckCurrency();

  // The player's board, whose templates the view uses.
  static GridController* Templates();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { CheckCurrency(); }
};

}  // namespace Zarvo::Game

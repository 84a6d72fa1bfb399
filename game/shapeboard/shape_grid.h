#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/flow/shape_level_board.h"

namespace Engine {
class Template;
}

namespace Zarvo::Game {

class BaseSlot;
class Shape_Inner;
class Shape_Main;
class ShapeTemplate;
class Slot_Inner;
class Slot_Main;
class Slot_Merge;

// What the player's shape board and a rival's view board share: the slot families, the shapes on
// them, where a new shape goes, and the income every crossing pays each period of game time. A
// board says where its shape templates come from.
class ShapeGrid : public Managers::ShapeLevelBoard {
 public:
  float m_CurrencyTimePeriod = 10.0F;
  std::vector<Engine::Ref<Slot_Main>> m_MainHorizontalSlots;
  std::vector<Engine::Ref<Slot_Main>> m_MainVerticalSlots;
  std::vector<Engine::Ref<Slot_Inner>> m_InnerSlots;
  std::vector<Engine::Ref<Slot_Merge>> m_MergeSlots;
  Engine::Ref<Engine::FeedbackSequence> m_IncomeFeedbacks;
  std::vector<Engine::Ref<Shape_Main>> m_MainShapes;
  std::vector<Engine::Ref<Shape_Inner>> m_InnerShapes;
  double m_LastEarnCurrencyTime = 0.0;

  // Merge and main slots that are unlocked and empty.
  int GetEmptySlotCount() const;
  // A free merge slot first, else a free main slot of a family drawn at random; null when full.
  BaseSlot* GetRandomSlot() const;
  // The income of one payment of the whole board.
  float GetTotalIncome() const;
  int GetTotalLevel() const override;
  // Every crossing pays once a whole period has passed since the last payment.
  void CheckCurrency();
  // The new shape, or null when there is no such template or no free slot.
  Shape_Main* CreateMainShape(const std::string& _shapeId, BaseSlot* _slot);
  void CreateInnerShape(BaseSlot* _slot);
  void RemoveShape(Shape_Main* _shape);

 protected:
  // The first payment is due a whole period from now.
  void RestartEarningClock();
  virtual const ShapeTemplate* MainShapeTemplate(const std::string& _id) const = 0;
  virtual const Engine::Template* InnerShapeTemplate() const = 0;
};

}  // namespace Zarvo::Game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "game/data/incremental_value.h"
#include "game/services/board_income.h"
#include "game/shapeboard/shape_grid.h"

namespace Engine {
class Template;
class VirtualCamera;
}  // namespace Engine

namespace Zarvo::Game {


// The shape board: a row of main slots along the bottom, a column of main slots along the left,
// crossings between them and a few merge slots where new shapes arrive. It restores the board from
// the save, creates, merges and swaps shapes, pays every crossing's income every 10 s of game time
// and answers questions about the board.
class GridController : public ShapeGrid, public Managers::BoardIncome {
 public:
  // The board pays once a period of game time, so the rate follows the time scale.
  float GetIncomePerSecond() const override;
  Engine::Ref<Engine::VirtualCamera> m_VCamZoomOut;
  Engine::Ref<Engine::VirtualCamera> m_VCamStatic;
  Engine::Ref<Engine::SceneObject> m_FakePanel;
  // Authoring data of the layout; not read while the game runs.
  glm::vec2 m_GridSize{10.0F, 10.0F};
  float m_SlotSpace = 3.0F;
  Engine::Ref<Shape_Main> m_FirstShape;
  std::shared_ptr<Engine::Template> m_RefInnerShape;
  // One per level, ascending: position + 1 is the "Add" value that buys it.
  std::vector<std::shared_ptr<ShapeTemplate>> m_RefMainShapes;

  // The board a piece belongs to: the controller among its ancestors, else the level's.
  static GridController* Of(const Engine::Component& _piece);

  Slot_Merge* GetEmptyMergeSlot() const;
  ShapeTemplate* GetMainShape(const std::string& _id) const;
  // The index is clamped into the list; null only for an empty list.
  ShapeTemplate* GetMainShape(int _index) const;
  int GetMainShapeIndex(const std::string& _id) const;
  std::vector<ShapeTemplate*> GetShapesForRevenue(float _revenue) const;
  std::vector<ShapeTemplate*> GetShapesForTotalLevel(int _level) const;
  // Whether an "Add" step to _value would deliver a shape: a template for it and a free slot.
  bool CanDeliverShape(float _value) const;

  void Setup();
  void CheckNullDatas();
  void SetDatas();
  void CheckNextForSaleSlot();
  void MergeShapes(Shape_Main* _shapeFrom, Shape_Main* _shapeTo, BaseSlot* _slot);
  void ChangeSlots(Shape_Main* _shapeFrom, Shape_Main* _shapeTo);
  void CheckOneShape();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  const ShapeTemplate* MainShapeTemplate(const std::string& _id) const override { return GetMainShape(_id); }
  const Engine::Template* InnerShapeTemplate() const override { return m_RefInnerShape.get(); }

 private:
  void OnPropertyUpgraded(const std::string& _id, IncrementalIdle::IncrementalValue _value);
  std::vector<BaseSlot*> AllSlots() const;

  std::uint64_t m_UpgradeSubscription = 0;
};

}  // namespace Zarvo::Game

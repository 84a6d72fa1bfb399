#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/services/board_income.h"

namespace Zarvo::Game {

// The board's coins-per-second label: the whole active map's rate, not one gear's; on a shape
// board, its crossings' rate.
class IncomePerSecondForGear : public Engine::Component {
 public:
  std::string m_PostFix = "/s";
  Engine::Ref<Engine::UI::Text> m_Text;

  void UpdateIncome();
  // The board in play: the gear level's active map, else the shape board, else the curve board.
  static const Managers::BoardIncome* ActiveBoard();

 protected:
  void OnUpdate() override;
};

}  // namespace Zarvo::Game

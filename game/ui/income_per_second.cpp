/*
 * Keeps a label at a board's earnings per second. On each update it picks the income source of the
 * player or of the viewed rival, scales that period's total by the tap speed, stores the rate and
 * writes it through Format.
 */
#include "game/ui/income_per_second.h"

#include <cstdio>

#include "game/flow/level_manager.h"
#include "game/flow/rival_board.h"
#include "game/gearboard/tap_tap_controller.h"
#include "game/services/board_income.h"

namespace Zarvo::UI {

std::string IncomePerSecond::Format(float _income, float _speed, const std::string& _postFix) {
  char number[64];
  std::snprintf(number, sizeof(number), "%.1f", static_cast<double>(_income * _speed / kSourcePeriod));
  return number + _postFix;
}

void IncomePerSecond::UpdateIncome() {
  const auto& source = m_ViewMode ? Managers::BoardIncome::s_ViewIncome : Managers::BoardIncome::s_SelfIncome;
  // A gear level's rival board tells its rate per second.
  const Managers::RivalBoard* gears = m_ViewMode && !source ? Managers::LevelManager::GearRivalBoard() : nullptr;
  // With no source and no rival gear board, the label and m_CurrentIncome keep their last values.
  if (!source && gears == nullptr) return;
  const Game::TapTapController* tap = GetWorld().FindFirstOfType<Game::TapTapController>();
  const float speed = tap != nullptr ? tap->m_CurrentSpeed : 1.0F;
  // A gear board's rate is raised to a full period because both divisions below expect one: 3 per
  // second becomes 30, then 30 / 10 = 3 at speed 1.
  const float income = source ? source() : gears->GetTotalIncomePerSecond() * kSourcePeriod;
  m_CurrentIncome = income * speed / kSourcePeriod;
  if (Engine::UI::Text* text = m_Text.Get()) text->SetText(Format(income, speed, m_PostFix));
}

float IncomePerSecond::GetSelfIncome() const {
  const auto& source = Managers::BoardIncome::s_SelfIncome;
  // Leaves the tap speed out, unlike m_CurrentIncome.
  return source ? source() / kSourcePeriod : 0.0F;
}

}  // namespace Zarvo::UI

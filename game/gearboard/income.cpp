#include "game/gearboard/income.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "game/core/saturating.h"
#include "game/core/scene_refs.h"
#include "game/core/utilities.h"
#include "game/data/player_data.h"
#include "game/gearboard/board_context.h"

namespace Zarvo::Game {

std::string Income::FormatIncome(std::int64_t _coins) {
  return "+" + Core::Utilities::Utilities::GetPrettyValue(_coins);
}

// A popup of "+1.9" beside a coin bar that grew by 1 would read as a lost fraction: the popup says
// what was credited.
void Income::SetIncome(float _income) { SetCoins(Core::WholeCoins(static_cast<double>(_income))); }

void Income::SetIncomeCarried(float _income, double& _carry) {
  if (std::isfinite(_income)) _carry += static_cast<double>(_income);
  if (!std::isfinite(_carry)) _carry = 0.0;
  // Incomes are floats: ten payments of 2.8 add up to 27.9999995. A shortfall below this much is
  // rounding, not a coin still owed.
  constexpr double kRounding = 1e-4;
  const double whole = std::trunc(_carry + kRounding);
  _carry -= whole;
  SetCoins(Core::WholeCoins(whole));
}

void Income::SetCoins(std::int64_t _coins) {
  if (Engine::WorldText* text = m_Text.Get()) text->SetText(FormatIncome(_coins));
  if (Data::PlayerData* save = BoardContext::Save()) save->IncreaseCoin(_coins, kCoinSource);
  Core::Play(m_IncomeFeedbacks);
}

}  // namespace Zarvo::Game

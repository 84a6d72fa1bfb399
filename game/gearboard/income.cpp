#include "game/gearboard/income.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "game/core/utilities.h"
#include "game/data/player_data.h"
#include "game/gearboard/board_context.h"

namespace Zarvo::Game {

namespace {
// Toward zero, and within the range of a balance.
std::int64_t WholeCoins(float _income) {
  if (!std::isfinite(_income)) return 0;
  const double whole = std::trunc(static_cast<double>(_income));
  constexpr double kLimit = 9.0e18;
  if (whole >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (whole <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}
}  // namespace

std::string Income::FormatIncome(std::int64_t _coins) {
  return "+" + Core::Utilities::Utilities::GetPrettyValue(_coins);
}

// A popup of "+1.9" beside a coin bar that grew by 1 would read as a lost fraction: the popup says
// what was credited.
void Income::SetIncome(float _income) { SetCoins(WholeCoins(_income)); }

void Income::SetCoins(std::int64_t _coins) {
  if (Engine::WorldText* text = m_Text.Get()) text->SetText(FormatIncome(_coins));
  if (Data::PlayerData* save = BoardContext::Save()) save->IncreaseCoin(_coins, kCoinSource);
  BoardContext::Play(m_IncomeFeedbacks);
}

}  // namespace Zarvo::Game

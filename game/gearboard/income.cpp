#include "game/gearboard/income.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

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

std::string Income::FormatIncome(float _income) {
  char text[64];
  std::snprintf(text, sizeof(text), "+%.1f", static_cast<double>(_income));
  return text;
}

void Income::SetIncome(float _income) {
  if (Engine::WorldText* text = m_Text.Get()) text->SetText(FormatIncome(_income));
  if (Data::PlayerData* save = BoardContext::Save()) save->IncreaseCoin(WholeCoins(_income), kCoinSource);
  BoardContext::Play(m_IncomeFeedbacks);
}

}  // namespace Zarvo::Game

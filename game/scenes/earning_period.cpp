/*
 * Passes a finite period above zero through unchanged and swaps the rest for the default.
 */
#include "game/scenes/earning_period.h"

#include <cmath>
#include <sstream>

#include "engine/core/log.h"

namespace Zarvo::Game {

float EarningPeriod::Checked(float _period, const std::string& _board, bool _warn) {
  // Infinity is above zero too, so isfinite has to reject it.
  if (std::isfinite(_period) && _period > 0.0F) return _period;
  if (_warn) {
    std::ostringstream line;
    line << _board << ": m_CurrencyTimePeriod " << _period << " must be above 0; " << kDefault << " is used";
    Engine::Log::Warning(line.str());
  }
  return kDefault;
}

}  // namespace Zarvo::Game

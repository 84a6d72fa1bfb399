#include "game/ui/currency_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/core/pretty_value.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

namespace {
// Cut towards zero; beyond the 64-bit range it saturates (the plain cast is undefined there).
std::int64_t Truncate(float _value) {
  constexpr float kTwo63 = 9223372036854775808.0F;
  if (std::isnan(_value)) return 0;
  if (_value >= kTwo63) return std::numeric_limits<std::int64_t>::max();
  if (_value < -kTwo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(_value);
}
}  // namespace

std::int64_t CurrencyBar::ApproachStep(std::int64_t _shown, std::int64_t _target, float _factor) {
  if (_shown == _target) return _target;
  // The step s + (aim - s) * k, with aim one above the target when counting up, is taken on the gap
  // rather than on the two values: in single precision, values past 2^24 have no room for it. Cut
  // towards zero it can stall short of the target (k 0.25 stops at target - 2), so every frame
  // moves at least one coin, and never past the target.
  const bool up = _shown < _target;
  // A factor of 0 (or not a number) would never show the balance: it shows it at once.
  const double k = std::isfinite(_factor) && _factor > 0.0F ? std::min(static_cast<double>(_factor), 1.0) : 1.0;
  const double gap = static_cast<double>(_target) - static_cast<double>(_shown);
  double step = std::floor((up ? gap + 1.0 : gap) * k);
  step = up ? std::max(step, 1.0) : std::min(step, -1.0);
  if (up ? step >= gap : step <= gap) return _target;
  std::int64_t value = 0;
  if (__builtin_add_overflow(_shown, static_cast<std::int64_t>(step), &value)) return _target;
  return up ? std::min(value, _target) : std::max(value, _target);
}

std::string CurrencyBar::CurrencyPrettyValue() const { return Core::Data::PrettyValue::GetPrettyValue(m_Currency); }

void CurrencyBar::SetCurrencyText(std::int64_t _currency) {
  Engine::UI::Text* text = m_CurrencyText.Get();
  if (text == nullptr) return;
  // Asked every frame; formatted again only when the number shown changes.
  if (m_ShownCurrency == _currency && m_ShownText == m_CurrencyText) return;
  m_ShownCurrency = _currency;
  m_ShownText = m_CurrencyText;
  text->SetText(m_PrettyValue ? Core::Data::PrettyValue::GetPrettyValue(_currency) : std::to_string(_currency));
}

std::int64_t CurrencyBar::GetCurrency() const {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  if (data == nullptr) return 0;
  return m_DataType == Data::PlayerDataType::TempData ? data->m_Data.m_InGameCurrencies.m_Coin.m_Value
                                                       : data->m_Data.m_Currencies.m_Coin.m_Value;
}

void CurrencyBar::OnEnable() {
  if (m_DataType == Data::PlayerDataType::Specific || m_AutoUpdate) return;
  m_Currency = GetCurrency();
  SetCurrencyText(m_Currency);
}

void CurrencyBar::OnUpdate() {
  const Managers::GameManager* manager = Managers::GameManager::Instance();
  if (manager == nullptr || !manager->IsDataLoaded()) return;
  if (m_AutoUpdate && m_DataType != Data::PlayerDataType::Specific) UpdateCurrency(true);
}

void CurrencyBar::OnDisable() {
  if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Reset();
}

void CurrencyBar::UpdateCurrency(bool _lerp) {
  const std::int64_t target = GetCurrency();
  std::int64_t value = target;
  if (_lerp) value = ApproachStep(m_Currency, target, m_IncreaseSpeed);
  m_Currency = value;
  SetCurrencyText(m_Currency);
}

void CurrencyBar::UpdateCurrency(std::int64_t _currentCurrency, std::int64_t _targetCurrency) {
  StartRoutine(DOUpdate(_currentCurrency, _targetCurrency));
}

Engine::Routine CurrencyBar::DOUpdate(std::int64_t _currentCurrency, std::int64_t _targetCurrency) {
  float t = 0.0F;
  // A speed of 0 (or not a number) would never reach the target: it is written at once.
  while (t < 1.1F && m_IncreaseSpeed > 0.0F) {
    const float from = static_cast<float>(_currentCurrency);
    const auto span = static_cast<float>(static_cast<double>(_targetCurrency) - static_cast<double>(_currentCurrency));
    SetCurrencyText(Truncate(from + std::clamp(t, 0.0F, 1.0F) * span));
    t += m_IncreaseSpeed * GetWorld().GetTime().DeltaTime();
    co_await Engine::NextFrame{};
  }
  SetCurrencyText(_targetCurrency);
}

}  // namespace Zarvo::UI

#include "game/ui/currency_bar.h"

#include <algorithm>
#include <string>

#include "game/core/pretty_value.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

namespace {
std::int64_t Truncate(float _value) { return static_cast<std::int64_t>(_value); }
}  // namespace

std::string CurrencyBar::CurrencyPrettyValue() const { return Core::Data::PrettyValue::GetPrettyValue(m_Currency); }

void CurrencyBar::SetCurrencyText(std::int64_t _currency) {
  Engine::UI::Text* text = m_CurrencyText.Get();
  if (text == nullptr) return;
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
  if (_lerp) {
    const float s = static_cast<float>(m_Currency);
    const float k = std::clamp(m_IncreaseSpeed, 0.0F, 1.0F);
    const float aim = m_Currency > target ? static_cast<float>(target) : static_cast<float>(target) + 1.0F;
    value = Truncate(s + (aim - s) * k);
  }
  m_Currency = value;
  SetCurrencyText(m_Currency);
}

void CurrencyBar::UpdateCurrency(std::int64_t _currentCurrency, std::int64_t _targetCurrency) {
  StartRoutine(DOUpdate(_currentCurrency, _targetCurrency));
}

Engine::Routine CurrencyBar::DOUpdate(std::int64_t _currentCurrency, std::int64_t _targetCurrency) {
  float t = 0.0F;
  while (t < 1.1F) {
    const float from = static_cast<float>(_currentCurrency);
    const float span = static_cast<float>(_targetCurrency - _currentCurrency);
    SetCurrencyText(Truncate(from + std::clamp(t, 0.0F, 1.0F) * span));
    t += m_IncreaseSpeed * GetWorld().GetTime().DeltaTime();
    co_await Engine::NextFrame{};
  }
  SetCurrencyText(_targetCurrency);
}

}  // namespace Zarvo::UI

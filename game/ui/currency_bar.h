#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/text.h"
#include "game/data/player_data.h"

namespace Zarvo::UI {

// A coin count that follows its source every frame (approaching it by a factor per frame) or shows
// what it is told, and can count linearly from one value to another.
class CurrencyBar : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_CurrencyText;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;
  Data::PlayerDataType m_DataType = Data::PlayerDataType::PersistentData;
  float m_IncreaseSpeed = 0.5F;
  bool m_AutoUpdate = true;
  bool m_PrettyValue = true;

  std::int64_t Currency() const { return m_Currency; }
  std::string CurrencyPrettyValue() const;

  void SetCurrencyText(std::int64_t _currency);
  void UpdateCurrency(bool _lerp);
  void UpdateCurrency(std::int64_t _currentCurrency, std::int64_t _targetCurrency);
  Engine::Routine DOUpdate(std::int64_t _currentCurrency, std::int64_t _targetCurrency);
  std::int64_t GetCurrency() const;
  // One frame of the approach from the value shown to the target; always ends on the target.
  static std::int64_t ApproachStep(std::int64_t _shown, std::int64_t _target, float _factor);

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  std::int64_t m_Currency = 0;
  std::optional<std::int64_t> m_ShownCurrency;  // what m_ShownText was last given
  Engine::Ref<Engine::UI::Text> m_ShownText;
};

}  // namespace Zarvo::UI

#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace Zarvo::UI {

// The shape board's income per second (or the viewed rival's), scaled by the tap speed. The shape
// board registers its totals through the two sources; a viewed rival's gear board is read from the
// level manager; without either nothing shows.
class IncomePerSecond : public Engine::Component {
 public:
  std::string m_PostFix = "/s";
  bool m_ViewMode = false;
  Engine::Ref<Engine::UI::Text> m_Text;
  float m_CurrentIncome = 0.0F;

  // The sources give what a board pays in this many seconds (a shape board's payment period).
  static constexpr float kSourcePeriod = 10.0F;
  void UpdateIncome();
  float GetSelfIncome() const;
  void Setup() {}

  // One decimal followed by the postfix: 25 at speed 2 reads "5.0/s".
  static std::string Format(float _income, float _speed, const std::string& _postFix);

 protected:
  void OnUpdate() override { UpdateIncome(); }
};

}  // namespace Zarvo::UI

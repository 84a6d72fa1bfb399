#pragma once

#include <optional>
#include <string>

#include "game/ui/property_btn.h"

namespace Zarvo::UI {

// The income upgrade: besides the common texts it shows the current and the next value as whole
// numbers between a prefix and a suffix (the game's cards read "10%" to "20%", "135°/s").
class PropertyBtn_Income : public PropertyBtn {
 public:
  std::string m_ValuePrefix = "%";
  std::string m_ValueSuffix;
  Texts m_ValueFroms;
  Texts m_ValueTos;

 protected:
  void OnUpdate() override;
  // Without a next value the "to" texts keep what they showed.
  void ShowRange(float _from, std::optional<float> _to);
};

}  // namespace Zarvo::UI

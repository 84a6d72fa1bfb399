#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"
#include "game/core/singleton_asset.h"

namespace Zarvo::Data {

// The boost buttons of the game screen as a designer sets them up, in the order they stand in the
// boosts column. Ids match the remote "Boost" records, which replace the cooldown and the times.
class BoostSettings : public Core::Utilities::SingletonAsset<BoostSettings> {
 public:
  struct Button {
    std::string m_Id = "Boost_";
    // Which boost it is: "Speed", "Income", "AutoClick", "AddShape" or "Merge".
    std::string m_Kind;
    std::string m_Title;  // on the button
    glm::vec4 m_Color{0.31F, 0.76F, 0.97F, 1.0F};
    bool m_UseCoolDown = true;
    float m_Cooldown = 30.0F;
    // The indicator of the active boost.
    bool m_UseIndicator = true;
    bool m_UseIncrement = false;
    std::vector<float> m_ActiveTimers;
    std::string m_IndicatorTitle;
    glm::vec4 m_IndicatorColor{0.0F, 1.0F, 1.0F, 1.0F};
    // The offer popup: whether there is one, its title and which description it writes.
    bool m_HasPopUp = true;
    std::string m_PopUpTitle;
    std::string m_PopUpText;  // the description until a flag's text replaces it
    bool m_isSpeedPopUp = false;
    bool m_isAutoClickPopUp = false;
    bool m_isAIncomePopUp = false;
    ENGINE_FIELDS(m_Id, m_Kind, m_Title, m_Color, m_UseCoolDown, m_Cooldown, m_UseIndicator, m_UseIncrement,
                  m_ActiveTimers, m_IndicatorTitle, m_IndicatorColor, m_HasPopUp, m_PopUpTitle, m_PopUpText,
                  m_isSpeedPopUp, m_isAutoClickPopUp, m_isAIncomePopUp)
  };

  std::vector<Button> m_Buttons;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Data

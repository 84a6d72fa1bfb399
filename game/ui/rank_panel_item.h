#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"
#include "game/ui/rank_bar.h"

namespace Zarvo::UI {

// One row of the rank panel: a rival (whose board can be viewed) or the player (who can rename).
class RankPanelItem : public Engine::Component {
 public:
  // Seconds of real time between the panel closing and the rival's board opening.
  static constexpr float kViewDelay = 0.35F;

  float m_IncomeOffset = 0.0F;
  glm::vec4 m_YouColor{1.0F, 0.92156863F, 0.015686275F, 1.0F};
  glm::vec4 m_AIColor{0.0F, 0.0F, 1.0F, 1.0F};
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<CoreButton> m_BtnView;
  Engine::Ref<CoreButton> m_BtnEdit;
  Engine::Ref<Engine::UI::Image> m_BG;
  Engine::Ref<Engine::UI::Text> m_TxtRank;
  Engine::Ref<Engine::UI::Text> m_TxtName;
  Engine::Ref<Engine::UI::Text> m_TxtMoney;
  std::optional<RankBar::Rank> m_Rank;
  std::int64_t m_CurrentMoney = 0;

  // A rival's coins: the player's plus the offset cut to a whole number (minus it for a rival
  // below the player), saturating, never below 0.
  static std::int64_t RivalCoins(std::int64_t _playerCoins, float _moneyOffset, bool _lowRank);

  // No rank hides the row.
  void Setup(const RankBar::Rank* _rank, const std::string& _name, bool _isYou, bool _lowRank);
  void OnClickView();
  void OnClickEdit();
};

}  // namespace Zarvo::UI

#pragma once

#include <string>
#include <vector>

#include "engine/feedback/feedback_sequence.h"
#include "game/core/event_payload.h"
#include "game/core/singleton_component.h"
#include "game/ui/edit_name_panel.h"
#include "game/ui/rank_panel_item.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// The ladder around the player: the top three, the rival above, the player and the rival below,
// with invented names and coin counts.
class RankPanel : public Core::Utilities::SingletonComponent<RankPanel> {
 public:
  // The rows the panel fills, in this order.
  static constexpr std::size_t kRows = 6;

  std::vector<std::string> m_Names;
  Engine::Ref<EditNamePanel> m_EditNamePanel;
  std::vector<Engine::Ref<RankPanelItem>> m_RankPanelItems;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;
  // Names given out since the panel was last filled.
  std::vector<std::string> m_UsedNames;

  RankPanel();

  // Nothing while a boost indicator is up.
  void Show();
  void Hide();
  bool IsShown() const { return m_IsShown; }
  void Setup();
  // A name of the pool not given out since the last filling; once the pool is used up, a made-up
  // one that is not either.
  std::string GetRandomName();
  void CustomizeItems();
  void OnSaveName(const Managers::EventPayload& /*_payload*/);

 protected:
  void OnEnable() override { m_Events.StartListening(); }
  void OnDisable() override { m_Events.StopListening(); }
  void OnStart() override { Setup(); }

 private:
  static bool IsBoostIndicatorLive();
  void SetUpPlayerRow();
  RankPanelItem* Row(std::size_t _index) const;

  ScreenEvents m_Events;
  bool m_IsShown = false;
};

}  // namespace Zarvo::UI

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
// with invented names and coin counts. Each rank shows once, in rank order: near the top the
// player's row takes its place among the top three instead of repeating a rank.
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
  // The editor colours of ranks 1 to 3 on a rival's row.
  std::vector<glm::vec4> m_TopColors;
  // The mark between the top three and the player's neighbours, shown only where ranks are skipped.
  Engine::Ref<Engine::SceneObject> m_Gap;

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
  // Fills the rows from the shown rank; _newNames draws the rivals' names afresh, otherwise each
  // rank keeps the name it had.
  void FillRows(bool _newNames);
  RankPanelItem* Row(std::size_t _index) const;

  ScreenEvents m_Events;
  bool m_IsShown = false;
  struct RivalName {
    int m_Rank;
    std::string m_Name;
  };
  std::vector<RivalName> m_RivalNames;  // of this opening
};

}  // namespace Zarvo::UI

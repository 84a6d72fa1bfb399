#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/feedback/feedback_sequence.h"
#include "engine/input/finger.h"
#include "engine/ui/text.h"
#include "game/core/scene_refs.h"
#include "game/core/singleton_component.h"
#include "game/data/rival_rank.h"

namespace Zarvo::UI {

// The player's place on the ladder of rivals, shown in the HUD as "#" and the number. Busy tapping
// during play raises a hidden score, idling lets it sink; the rank table maps the score to a rank.
class RankBar : public Core::Utilities::SingletonComponent<RankBar> {
 public:
  using Rank = Data::RivalRank;

  // Seconds a touch keeps the score rising.
  static constexpr float kTapBurstSeconds = 0.35F;

  std::string m_TextPrefix = "#";
  // In list order: rank 1 first with the highest trigger time, falling trigger times after it.
  std::vector<Rank> m_Ranks;
  Engine::Ref<Engine::UI::Text> m_RankText;
  Engine::Ref<Engine::FeedbackSequence> m_RankUpFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_RankDownFeedbacks;
  float m_CurrentTime = 0.0F;
  // Shown until play picks a table row; not itself a row of the table.
  Rank m_CurrentRank;
  float m_TapTimer = 0.0F;

  // Loads the score from the save data.
  void Setup();
  const Rank& GetCurrentRank() const { return m_CurrentRank; }
  // The first table entry with that number, or null.
  const Rank* GetRank(int _rank) const;
  // The table entry the score asks for: the last one whose trigger time is above the score; null
  // when the score has reached every trigger time.
  const Rank* CandidateFor(float _score) const;
  void UpdateRank(const Rank& _newRank);
  void RankUp() { Core::Play(m_RankUpFeedbacks); }
  void RankDown() { Core::Play(m_RankDownFeedbacks); }

  // Any touch start during play on the idle board, once the tutorial is done, starts or extends
  // the tapping burst.
  void OnTouchStart(const Engine::Finger& _finger);
  void OnTouchEnd(const Engine::Finger& /*_finger*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Setup(); }
  // Unscaled time: tapping speeds the game up, not the climb.
  void OnUpdate() override;

 private:
  void ShowRank();

  // The position in the table of the row shown; -1 while the starting record (or a record from
  // elsewhere) shows.
  std::ptrdiff_t m_ShownIndex = -1;
  std::ptrdiff_t IndexOf(const Rank& _rank) const;
  std::uint64_t m_TouchId = 0;
};

}  // namespace Zarvo::UI

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/render/world_text.h"
#include "game/data/duel_ai_data.h"
#include "game/ui/base_duel_controller.h"

namespace Zarvo::Game {

class DuelPlayer_AI;
class DuelPlayer_You;
class Map;

// The match that ends a level: the player's gears against an opponent of the ladder, a 3-2-1-Go
// countdown, then both armies fire until one is gone. The winner's side decides whether the level
// is completed or failed; the coins grow with the match time and the player's army's income.
class DuelController : public UI::BaseDuelController {
 public:
  static constexpr float kCountdownStepSeconds = 1.0F;
  static constexpr int kCountdownSteps = 4;
  // With m_DuelArmyRepeatsPack the army grows by whole picks up to its target, and stops at this
  // many shapes, so that no percent fills the arena beyond what a frame can play.
  static constexpr std::size_t kMaxArmyShapes = 150;

  std::vector<std::shared_ptr<Data::DuelAIData>> m_DuelAIDatas;  // the opponent ladder
  std::array<Engine::Ref<Engine::SceneObject>, 4> m_Walls;       // left, right, top, bottom
  Engine::Ref<Engine::VirtualCamera> m_VCam;
  Engine::Ref<DuelPlayer_You> m_DuelPlayer_You;
  Engine::Ref<DuelPlayer_AI> m_DuelPlayer_AI;
  Engine::Ref<Engine::WorldText> m_CounterText;
  Engine::Ref<Engine::SceneObject> m_Canvas;  // the countdown's backdrop and text
  Engine::Ref<Engine::FeedbackSequence> m_DuelStartFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_DuelEndFeedbacks;
  bool m_inMatch = false;
  float m_Timer = 0.0F;  // seconds of real time since the start, the countdown included
  float m_TotalIncomeYou = 0.0F;

  // A new match; nothing while one runs.
  void DuelStart() override;
  // Ends the match; false, changing nothing, unless the board is in the duel.
  bool DuelEnd();
  // Resumes a lost duel after a revive; nothing unless a lost duel is pending in the duel state.
  void DuelReturn() override;
  void Win();
  void Fail();
  void CalculateTotalIncomes();
  // The walls on the edges of what the main camera shows.
  void SyncBorder();
  Engine::Routine IE_Counter();

  bool IsInMatch() const override { return m_inMatch; }
  bool IsLossPending() const { return m_LossPending; }
  // The ladder position of the opponent met now (see DuelRules::OpponentIndex); -1 without one.
  int CurrentOpponentIndex() const;
  // The opponent's strength in percent of the player's total level: its remote entry's, or 100
  // (with one warning per difficulty) when the remote list has none.
  int OpponentPercent(const Data::DuelAIData* _opponent);

 protected:
  void OnUpdate() override;

 private:
  void StartCountdown();
  void BuildPlayerArmy(Map* _map);
  void BuildOpponentArmy(Map* _map);
  void End(bool _won);

  bool m_LossPending = false;
  Engine::RoutineHandle m_Countdown;
  std::uint32_t m_WarnedDifficulties = 0;
};

}  // namespace Zarvo::Game

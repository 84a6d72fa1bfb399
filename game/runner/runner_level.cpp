/*
 * Applies a runner level's rules to what the runner touches. Watch installs a callback on a track
 * object that sorts it by its dynamic type and calls Finish, HitObstacle or Collect; a numeric
 * gate is only logged. Finish closes the level once, stops the runner and writes the game state,
 * and the next PlayStart event opens it again.
 */
#include "game/runner/runner_level.h"
#include "game/core/number_text.h"

#include "engine/core/scene_object.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/runner/collectible.h"
#include "game/runner/numeric_gate.h"

namespace Zarvo::RunnerGenerator {

void RunnerLevel::Watch(Interactable& _object) {
  // The callback lives in the track object, so it holds a Ref and checks it on each call instead
  // of relying on the level still being there.
  _object.m_OnInteracted = [self = Engine::Ref<RunnerLevel>(this)](Interactable& _what, Engine::Collider&) {
    RunnerLevel* level = self.Get();
    if (level == nullptr) return;
    if (dynamic_cast<FinishLine*>(&_what) != nullptr) level->Finish(true);
    else if (dynamic_cast<Obstacle*>(&_what) != nullptr) level->HitObstacle();
    else if (dynamic_cast<Collectible*>(&_what) != nullptr) level->Collect();
    else if (auto* gate = dynamic_cast<NumericGate*>(&_what))
      Core::Logger::Log("Runner", "Through the gate " + gate->m_GateType + " " + gate->GetOperation() +
                                      Core::DefaultNumber(gate->m_Value));
  };
}

void RunnerLevel::OnEnable() {
  if (!Managers::EventManager::Exists()) return;
  Managers::EventManager::StartListening(Events::PlayStart, Managers::EventListener::Of(this, &RunnerLevel::OnPlayStart));
  m_Listening = true;
}

void RunnerLevel::OnDisable() {
  if (!m_Listening) return;
  m_Listening = false;
  if (Managers::EventManager::Exists())
    Managers::EventManager::StopListening(Events::PlayStart, Managers::EventListener::Of(this, &RunnerLevel::OnPlayStart));
}

void RunnerLevel::OnPlayStart(const Managers::EventPayload& /*_payload*/) {
  // Back from a crash (a revive): the runner goes on from where it hit, through what it hit.
  if (m_Ended && !m_Won) m_GraceUntil = GetWorld().GetTime().GameTime() + m_ReviveGrace;
  m_Ended = false;
}

bool RunnerLevel::InGrace() const { return GetWorld().GetTime().GameTime() < m_GraceUntil; }

void RunnerLevel::HitObstacle() {
  if (InGrace()) return;
  Finish(false);
}

void RunnerLevel::Collect() {
  ++m_Collected;
  const auto* game = Managers::GameManager::Instance();
  Data::PlayerData* data = Data::PlayerData::Instance();
  // The pickup is counted in any case, but coins are paid only during play and when player data
  // exists.
  if (data != nullptr && m_CoinsPerCollectible > 0 && game != nullptr &&
      game->m_State == Managers::GameManager::State::Playing)
    data->IncreaseInGameCoin(m_CoinsPerCollectible, "runner_collectible");
}

void RunnerLevel::Finish(bool _won) {
  // The first result stands: an obstacle touched after the finish line cannot turn a win into a
  // loss.
  if (m_Ended) return;
  auto* game = Managers::GameManager::Instance();
  // Only a level in play ends; a runner driven by hand (tests, a scene opened alone) just stops.
  const bool playing = game != nullptr && game->m_State == Managers::GameManager::State::Playing;
  m_Ended = true;
  // Remembered so that a play start after a win grants no grace period.
  m_Won = _won;
  if (Runner* runner = m_Runner.Get()) {
    if (_won) runner->Win();
    else runner->Die();
  }
  Core::Logger::Log("Runner", std::string(_won ? "Finished" : "Hit an obstacle") + " with " +
                                  std::to_string(m_Collected) + " collected");
  if (playing) game->m_State = _won ? Managers::GameManager::State::Completed : Managers::GameManager::State::Failed;
}

void RunnerLevel::OnLateUpdate() {
  const Runner* runner = m_Runner.Get();
  Engine::SceneObject* camera = m_Camera.Get();
  if (runner == nullptr || camera == nullptr) return;
  const Engine::Transform& root = runner->GetTransform();
  // Follows the root, which the path carries, and not the movement container, so steering does not
  // shift the view. With a lead of 3, a root at (2, 5) facing up the y axis puts the camera over
  // (2, 8).
  const glm::vec3 ahead = root.GetPosition() + root.Forward() * m_CameraLead;
  glm::vec3 position = camera->GetTransform().GetPosition();
  // Only x and y are replaced; the camera's z keeps its distance from the track's plane.
  position.x = ahead.x;
  position.y = ahead.y;
  camera->GetTransform().SetPosition(position);
}

}  // namespace Zarvo::RunnerGenerator

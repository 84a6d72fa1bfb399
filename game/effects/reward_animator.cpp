/*
 * Runs two separate animations: a text counting up to the level's coins, started on enable, and a
 * burst of pooled coins, started on request. The burst gives each coin its own routine, which
 * moves it out to a random point and then to the target. A shared counter tells the burst when all
 * of them have ended; then the coins go back to the pool and the completion callback runs. Objects
 * may vanish between frames, so the routines look up their references again after waiting.
 */
#include "game/effects/reward_animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/utilities.h"
#include "game/data/player_data.h"

namespace Zarvo::Game {

namespace {

// A uniformly random point of the unit disc.
glm::vec2 InsideUnitCircle() {
  const float angle = Engine::Random::Range(0.0F, 2.0F * 3.14159265F);
  // The square root spreads the points evenly over the area. A value of 0.25 gives radius 0.5, and
  // the disc of that radius holds just a quarter of the area; without the root the points would
  // crowd the centre.
  const float radius = std::sqrt(Engine::Random::Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

// The coins of the level that just ended.
float InGameCoins() {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  return data != nullptr ? static_cast<float>(data->m_Data.m_InGameCurrencies.m_Coin.m_Value) : 0.0F;
}

}  // namespace

float RewardAnimator::FrameTime() const { return GetWorld().GetTime().DeltaTime(); }

void RewardAnimator::OnEnable() {
  // The count starts from nothing, shown at once: an empty line would wait for the first step.
  if (Engine::UI::Text* text = m_CurrencyAmountText.Get()) text->SetText(CurrencyText(0.0F, m_PrettyValue));
  // Stops a count still running, so that two routines never write the same text.
  StopRoutine(m_TextRoutine);
  m_TextRoutine = StartRoutine(DOUpdateCurrencyText());
}

void RewardAnimator::OnDisable() { StopRoutine(m_TextRoutine); }

std::string RewardAnimator::CurrencyText(float _amount, bool _pretty) {
  // Whole coins; the coin mark is the text's own.
  const float whole = std::clamp(std::round(_amount), 0.0F, 9.0e18F);
  if (_pretty) return Core::Utilities::Utilities::GetPrettyValue(static_cast<std::int64_t>(whole));
  return std::to_string(static_cast<long long>(whole));
}

Engine::Routine RewardAnimator::DOUpdateCurrencyText() {
  float progress = 0.0F;
  co_await Engine::WaitSeconds{m_CurrencyUpdateDelay};
  // Running past 1 with the amount clamped gives steps smaller than 0.1 a pass that shows the full
  // sum: after 0.96, a progress of 1.04 counts as 1.
  while (progress < 1.1F) {
    const float amount = std::clamp(progress, 0.0F, 1.0F) * InGameCoins();
    if (Engine::UI::Text* text = m_CurrencyAmountText.Get()) text->SetText(CurrencyText(amount, m_PrettyValue));
    progress += FrameTime() * m_CurrencyUpdateSpeed;
    co_await Engine::NextFrame{};
  }
}

void RewardAnimator::StartAnim(Action _onStart, Action _onComplete) {
  StartRoutine(DOSpawnCurrency(std::move(_onStart), std::move(_onComplete)));
}

Engine::Routine RewardAnimator::DOSpawnCurrency(Action _onStart, Action _onComplete) {
  if (m_BeforeSpawnDelay > 0.0F) co_await Engine::WaitSeconds{m_BeforeSpawnDelay};
  ObjectPooler* pool = m_Pool.Get();
  const Engine::SceneObject* spawn = m_SpawnPoint.Get();
  const int count = pool != nullptr ? pool->PoolSize : 0;
  std::vector<Engine::Ref<Engine::SceneObject>> burst;
  // Shared between this routine and those of the coins, so it lives as long as any of them holds
  // it.
  auto running = std::make_shared<int>(0);
  for (int i = 0; i < count; ++i) {
    // A pool that cannot give a coin leaves it out: the burst goes on with the coins it has.
    Engine::SceneObject* coin = pool != nullptr ? pool->GetPooledObject() : nullptr;
    if (coin == nullptr) continue;
    if (spawn != nullptr) {
      coin->GetTransform().SetPosition(spawn->GetTransform().GetPosition());
      coin->GetTransform().SetRotation(spawn->GetTransform().GetRotation());
    }
    // Must happen before the next request to the pool, which would otherwise find this coin still
    // inactive and hand it out again.
    coin->SetActive(true);
    burst.emplace_back(coin);
    ++*running;
    // The lambda captures nothing and takes everything as parameters, because a coroutine copies
    // its parameters into its frame, while captures would be lost with the temporary lambda. The
    // delay grows with the index: at 0.05 per coin, the coin with index 3 starts after 0.15
    // seconds.
    StartRoutine([](RewardAnimator* _self, Engine::Ref<Engine::SceneObject> _coin, float _delay,
                    std::shared_ptr<int> _running) -> Engine::Routine {
      co_await _self->DOAnim(_coin, _delay);
      // Also reached when the coin was destroyed on the way, since its movement then ends early;
      // the burst would otherwise wait forever.
      --*_running;
    }(this, coin, m_PerCurrencyDelay * static_cast<float>(i), running));
    if (burst.size() == 1 && _onStart) _onStart();
  }
  // Without a single coin the reward still has to be handed out.
  if (burst.empty() && _onStart) _onStart();
  while (*running > 0) co_await Engine::NextFrame{};
  // Coins that arrive early stay active until the last one has ended; deactivating them is what
  // gives them back to the pool.
  for (const auto& coin : burst)
    if (Engine::SceneObject* object = coin.Get()) object->SetActive(false);
  if (_onComplete) _onComplete();
}

Engine::Routine RewardAnimator::DOAnim(Engine::Ref<Engine::SceneObject> _coin, float _delay) {
  co_await DOMoveToRadius(_coin, _delay);
  co_await DOMoveToTarget(_coin, 0.0F);
}

Engine::Routine RewardAnimator::DOMoveToRadius(Engine::Ref<Engine::SceneObject> _coin, float _delay) {
  if (_delay > 0.0F) co_await Engine::WaitSeconds{_delay};
  if (Engine::FeedbackSequence* feedback = m_SpawnFeedbacks.Get()) feedback->Play();
  const Engine::SceneObject* spawn = m_SpawnPoint.Get();
  const glm::vec3 start = spawn != nullptr ? spawn->GetTransform().GetPosition() : glm::vec3(0.0F);
  const glm::vec2 u = InsideUnitCircle();
  const glm::vec3 target = start + glm::vec3(u.x * m_SpawnRadius, u.y * m_SpawnRadius, 0.0F);
  const auto spin = static_cast<float>(Engine::Random::Range(0, 360));
  // Read after the delay, as the rotation from which the turn below starts.
  const glm::vec3 euler = _coin ? _coin->GetTransform().GetLocalEulerAngles() : glm::vec3(0.0F);
  for (float progress = 0.0F; progress < 1.0F;) {
    Engine::SceneObject* coin = _coin.Get();
    if (coin == nullptr) co_return;
    const float p = std::clamp(progress, 0.0F, 1.0F);
    coin->GetTransform().SetPosition(start + (target - start) * p);
    // The tilt in x and y fades to zero while z turns to the random angle: from 0 to 90, it stands
    // at 45 halfway.
    coin->GetTransform().SetLocalEulerAngles(
        {euler.x * (1.0F - p), euler.y * (1.0F - p), euler.z + (spin - euler.z) * p});
    progress += FrameTime() * m_MoveRadiusSpeed;
    co_await Engine::NextFrame{};
  }
}

Engine::Routine RewardAnimator::DOMoveToTarget(Engine::Ref<Engine::SceneObject> _coin, float _delay) {
  if (_delay > 0.0F) co_await Engine::WaitSeconds{_delay};
  if (!_coin) co_return;
  const Engine::SceneObject* targetPoint = m_TargetPoint.Get();
  const float targetZ = targetPoint != nullptr ? targetPoint->GetTransform().GetEulerAngles().z : 0.0F;
  // Starts from where the coin really is, because the first move ends without placing it exactly
  // on its goal.
  const glm::vec3 start = _coin->GetTransform().GetPosition();
  const glm::vec3 euler = _coin->GetTransform().GetLocalEulerAngles();
  float progress = 0.0F;
  while (progress < 1.0F) {
    Engine::SceneObject* coin = _coin.Get();
    if (coin == nullptr) co_return;
    const float p = std::clamp(progress, 0.0F, 1.0F);
    // The target is read every frame: it may move while the coins fly.
    const Engine::SceneObject* target = m_TargetPoint.Get();
    // Without a target the coin stays in place, but its turn and scale still play to the end.
    const glm::vec3 to = target != nullptr ? target->GetTransform().GetPosition() : start;
    coin->GetTransform().SetPosition(start + (to - start) * p);
    coin->GetTransform().SetLocalEulerAngles(
        {euler.x * (1.0F - p), euler.y * (1.0F - p), euler.z + (targetZ - euler.z) * p});
    coin->GetTransform().SetLocalScale(glm::vec3(m_ScaleCurve.Evaluate(progress)));
    progress += FrameTime() * m_MoveTargetSpeed;
    co_await Engine::NextFrame{};
  }
  // Played once for each coin that completes its flight; one destroyed earlier has already left
  // the routine.
  if (Engine::FeedbackSequence* feedback = m_ReachTargetFeedback.Get()) feedback->Play();
}

}  // namespace Zarvo::Game

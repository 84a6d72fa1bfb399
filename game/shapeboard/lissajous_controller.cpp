/*
 * Runs the curve board: it opens crossings as upgrades are bought, pays for the open ones and
 * draws the guide lines. At start it replays the saved number of upgrade steps through the same
 * unlocking path that a live purchase takes. After that, each update first checks whether a
 * payment is due and then redraws the lines from the balls' current positions. The curves' own
 * unlocked flags are the shared state behind payment, income figures and lines alike.
 */
#include "game/shapeboard/lissajous_controller.h"

#include <algorithm>

#include "engine/camera/camera_target_group.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/scene_refs.h"
#include "game/data/incremental_manager.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/earning_clock.h"

namespace Zarvo::Game {

namespace {

void Frame(LissajousCurve* _curve) {
  const Managers::LevelManager* level = Managers::LevelManager::Instance();
  Engine::CameraTargetGroup* group = level != nullptr ? level->m_CameraTargetGroup.Get() : nullptr;
  if (group != nullptr && _curve != nullptr) group->AddMember(_curve->GetObject(), 1.0F, 0.0F);
}

void Show(Engine::Line* _line, bool _shown) {
  // UpdateLines asks for the same visibility on every update, so the line is touched only when its
  // state really changes.
  if (_line != nullptr && _line->IsEnabled() != _shown) _line->SetEnabled(_shown);
}

}  // namespace

LissajousController* LissajousController::Find() {
  Engine::World* world = Engine::World::Current();
  return world != nullptr ? world->FindFirstOfType<LissajousController>() : nullptr;
}

void LissajousController::OnEnable() {
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance())
    m_Subscription = upgrades->onPropertyUpgraded.Add(
        [this](const std::string& _id, IncrementalIdle::IncrementalValue) { OnPropertyUpgraded(_id); }, this);
}

void LissajousController::OnDisable() {
  if (auto* upgrades = IncrementalIdle::IncrementalManager::Instance(); upgrades != nullptr && m_Subscription != 0)
    upgrades->onPropertyUpgraded.Remove(m_Subscription);
  m_Subscription = 0;
}

// Unlocks are paid through the upgrade, whose saved step is the number of steps bought: each one
// opened one inside curve, so a restart opens as many again, whatever values the ladder holds.
void LissajousController::OnStart() {
  // The first earning is due a whole period after the board appears, not at once.
  m_LastEarnCurrencyTime = GetWorld().GetTime().GameTime();
  // Capped by the number of inside curves: 5 saved steps on a board with 3 curves make 3 unlocks.
  const auto paid = static_cast<std::size_t>(BoardContext::UpgradeSteps(kUnlockPropertyId));
  for (std::size_t i = 0; i < std::min(paid, m_InsideCurves.size()); ++i) UnlockNextCurve();
}

void LissajousController::OnPropertyUpgraded(const std::string& _id) {
  if (_id == kUnlockPropertyId) UnlockNextCurve();
}

// Opens one curve per call and skips unset entries, so a gap in the list does not use up a paid
// step. It goes by the flags and keeps no position of its own, which lets the replay at start and
// later purchases continue from each other.
void LissajousController::UnlockNextCurve() {
  for (const auto& ref : m_InsideCurves)
    if (LissajousCurve* curve = ref.Get(); curve != nullptr && !curve->m_isUnLocked) {
      UnLockCurve(*curve);
      return;
    }
}

// A crossing moves only while both of its main curves are unlocked, so they are opened along with
// it. Crossings of one row or column share a main curve, so UnLocked can reach one that is already
// open; its flag stays set and its feedback plays again.
void LissajousController::UnLockCurve(LissajousCurve& _curve) {
  LissajousCurve* horizontal = _curve.m_HorizontalCurve.Get();
  LissajousCurve* vertical = _curve.m_VerticalCurve.Get();
  _curve.UnLocked();
  if (horizontal != nullptr) horizontal->UnLocked();
  if (vertical != nullptr) vertical->UnLocked();
  Frame(&_curve);
  Frame(horizontal);
  Frame(vertical);
}

void LissajousController::LockCurve(LissajousCurve& _curve) {
  _curve.Locked();
  for (LissajousCurve* main : {_curve.m_HorizontalCurve.Get(), _curve.m_VerticalCurve.Get()})
    if (main != nullptr && !main->m_isUnLocked) main->Locked();
  const Managers::LevelManager* level = Managers::LevelManager::Instance();
  if (Engine::CameraTargetGroup* group = level != nullptr ? level->m_CameraTargetGroup.Get() : nullptr)
    group->RemoveMember(_curve.GetObject());
}

bool LissajousController::AllUnlocked() const { return UnlockedCount() >= static_cast<int>(m_InsideCurves.size()); }

// Unset entries count as unlocked, since UnlockNextCurve can never open them. With 9 entries of
// which one is unset, 8 open curves give 9, and AllUnlocked becomes true.
int LissajousController::UnlockedCount() const {
  return static_cast<int>(std::count_if(m_InsideCurves.begin(), m_InsideCurves.end(), [](const auto& _ref) {
    return _ref.Get() == nullptr || _ref.Get()->m_isUnLocked;
  }));
}

// Counts under the same condition as LissajousCurve::EarnCurrency, so the figure matches what a
// payment brings. Change the two together.
std::int64_t LissajousController::GetTotalEarning() const {
  std::int64_t total = 0;
  for (const auto& ref : m_InsideCurves)
    if (const LissajousCurve* curve = ref.Get(); curve != nullptr && curve->m_isUnLocked) total += curve->m_PerEarningTour;
  return total;
}

// A total of 300 with a period of 10 gives 30 per second at time scale 1 and 60 at time scale 2.
float LissajousController::GetIncomePerSecond() const {
  const float scale = GetWorld().GetTime().TimeScale();
  return static_cast<float>(GetTotalEarning()) / m_CurrencyTimePeriod * scale;
}

void LissajousController::OnUpdate() {
  CheckCurrency();
  UpdateLines();
}

// Pays at most once per call, however much time has passed. With a period of 10 and the last
// payment at 0, a call at time 25 pays once and moves the clock to 25, so the next payment comes
// after 35.
void LissajousController::CheckCurrency() {
  if (!TakeDuePayment(m_LastEarnCurrencyTime, GetWorld().GetTime().GameTime(), m_CurrencyTimePeriod)) return;
  // Locked curves need no filter here, because EarnCurrency returns at once for them.
  for (const auto& ref : m_InsideCurves)
    if (LissajousCurve* curve = ref.Get()) curve->EarnCurrency();
  Core::Play(m_IncomeFeedbacks);
}

const LissajousCurve* LissajousController::LastUnlockedIn(bool _column, float _index) const {
  const LissajousCurve* last = nullptr;
  for (const auto& ref : m_InsideCurves) {
    const LissajousCurve* curve = ref.Get();
    // The indices are floats compared exactly, so a crossing must carry the very same column or
    // row value as its main curve. A later match replaces an earlier one, so list order decides,
    // not distance.
    if (curve != nullptr && curve->m_isUnLocked && (_column ? curve->m_Matrix.x : curve->m_Matrix.y) == _index)
      last = curve;
  }
  return last;
}

// Line 0 rises from a column's main ball to the height of its last open crossing; line 1 runs
// from a row's main ball across to it. A main line with no open crossing keeps its last ends.
void LissajousController::UpdateLines() {
  // Only main curves show guide lines, so both lines of every inside curve are kept off.
  for (const auto& ref : m_InsideCurves)
    if (const LissajousCurve* curve = ref.Get()) {
      Show(curve->GetLine(0), false);
      Show(curve->GetLine(1), false);
    }
  for (const auto& ref : m_MainHorizontalCurves) {
    const LissajousCurve* curve = ref.Get();
    if (curve == nullptr) continue;
    Engine::Line* line = curve->GetLine(0);
    Show(line, true);
    Show(curve->GetLine(1), false);
    const LissajousCurve* end = LastUnlockedIn(true, curve->m_Matrix.x);
    if (line == nullptr || end == nullptr) continue;
    const glm::vec3 from = curve->BallPosition();
    // Both points share the main ball's x, which keeps the line vertical: a ball at (2, 5) with
    // its last open crossing at height -3 gives a line from (2, 5) to (2, -3).
    line->m_Points = {from, {from.x, end->BallPosition().y, 0.0F}};
  }
  for (const auto& ref : m_MainVerticalCurves) {
    const LissajousCurve* curve = ref.Get();
    if (curve == nullptr) continue;
    Engine::Line* line = curve->GetLine(1);
    Show(curve->GetLine(0), false);
    Show(line, true);
    const LissajousCurve* end = LastUnlockedIn(false, curve->m_Matrix.y);
    if (line == nullptr || end == nullptr) continue;
    const glm::vec3 from = curve->BallPosition();
    // Here the y is shared, so the line stays level while its far end follows the crossing's x.
    line->m_Points = {from, {end->BallPosition().x, from.y, 0.0F}};
  }
}

}  // namespace Zarvo::Game

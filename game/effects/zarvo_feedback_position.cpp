/*
 * Moves a list of targets, each in a routine of its own, in world, local or interface space.
 * Initialisation sizes the per-target arrays and records start positions; OnPlay resizes them and
 * starts DoAnimate, which walks the list with an optional stagger and lets Animate pick the move
 * for the mode. MoveFromTo and MoveAlongCurve then write a position per frame through SetPosition.
 * The arrays share the index of the target list, so they must be sized before a move starts.
 * Handles in m_Coroutines tell whether a guarded move is still running.
 */
#include "game/effects/zarvo_feedback_position.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween_property.h"
#include "game/core/utilities.h"

namespace Zarvo::Feedbacks {

namespace {

Engine::AnchoredPositionTarget* FindRect(const Engine::SceneObject& _object) {
  for (const auto& c : _object.GetAllComponents())
    if (auto* rect = dynamic_cast<Engine::AnchoredPositionTarget*>(c.get())) return rect;
  return nullptr;
}

// Returns the component rather than the interface, because m_RectTransforms stores component
// references; SetPosition casts back to the interface.
Engine::Component* FindRectComponent(const Engine::SceneObject& _object) {
  for (const auto& c : _object.GetAllComponents())
    if (dynamic_cast<Engine::AnchoredPositionTarget*>(c.get()) != nullptr) return c.get();
  return nullptr;
}

}  // namespace

// The Y and Z curves copy X, which works because X is declared before them in the class; keep that
// order. The X curve swings to 1, then -1, and ends at 0, so by default an animated axis returns
// to its start.
ZarvoFeedbackPosition::ZarvoFeedbackPosition()
    : AnimatePositionCurve(Engine::KeyedCurve::Through({{0.0F, 0.0F}, {0.1F, 0.05F}, {0.9F, 0.95F}, {1.0F, 1.0F}})),
      AnimatePositionCurveX(Engine::KeyedCurve::Through({{0.0F, 0.0F}, {0.3F, 1.0F}, {0.6F, -1.0F}, {1.0F, 0.0F}})),
      AnimatePositionCurveY(AnimatePositionCurveX),
      AnimatePositionCurveZ(AnimatePositionCurveX) {
  m_Label = "Position";
}

// The last target starts after n - 1 staggers: three targets with a stagger of 0.2 and a move of
// 0.2 take 0.4 + 0.2 = 0.6, if the time multiplier leaves the duration as it is.
float ZarvoFeedbackPosition::FeedbackDuration() const {
  const std::size_t n = AnimatePositionTargets.size();
  const float stagger = n > 1 && AnimateDurationBetweenTargets > 0.0F
                            ? AnimateDurationBetweenTargets * static_cast<float>(n - 1)
                            : 0.0F;
  return stagger + ApplyTimeMultiplier(AnimatePositionDuration);
}

glm::vec3 ZarvoFeedbackPosition::RandomInitialPosition() const {
  return Core::Utilities::Utilities::RandomVector3(MinPosition, MaxPosition);
}

glm::vec3 ZarvoFeedbackPosition::RandomDestinationPosition() const {
  return Core::Utilities::Utilities::RandomVector3(MinPosition, MaxPosition);
}

// Gives null both for an index past the list and for an object that is gone, so callers need just
// one check, even when the list shrinks during a move.
Engine::SceneObject* ZarvoFeedbackPosition::Target(int _index) const {
  if (_index < 0 || static_cast<std::size_t>(_index) >= AnimatePositionTargets.size()) return nullptr;
  return AnimatePositionTargets[static_cast<std::size_t>(_index)].Get();
}

void ZarvoFeedbackPosition::SizeArrays() {
  const std::size_t n = AnimatePositionTargets.size();
  const std::size_t before = m_InitialPositions.size();
  m_NewPositions.resize(n, glm::vec3(0.0F));
  m_RectTransforms.resize(n);
  m_InitialPositions.resize(n, glm::vec3(0.0F));
  m_DestinationPositions.resize(n, glm::vec3(0.0F));
  m_Coroutines.resize(n);
  // Only entries beyond the old length are filled. Starts recorded earlier survive, while a target
  // added since then starts from where it is now.
  for (std::size_t i = before; i < n; ++i) {
    const Engine::SceneObject* target = AnimatePositionTargets[i].Get();
    if (target == nullptr) continue;
    if (Space == Spaces::InterfaceRect) m_RectTransforms[i] = FindRectComponent(*target);
    m_InitialPositions[i] = GetPosition(*target);
  }
}

void ZarvoFeedbackPosition::OnInitialization(Engine::SceneObject& /*_owner*/) {
  const std::size_t n = AnimatePositionTargets.size();
  // Sized before the early returns, so the arrays match the list even when the step is inactive.
  m_NewPositions.assign(n, glm::vec3(0.0F));
  m_RectTransforms.assign(n, {});
  m_InitialPositions.assign(n, glm::vec3(0.0F));
  m_DestinationPositions.assign(n, glm::vec3(0.0F));
  m_Coroutines.assign(n, {});
  if (!m_Active) return;
  if (AnimatePositionTargets.empty()) {
    Engine::Log::Warning("The animate position target for " + m_Label +
                         " is null, you have to define it in the inspector");
    return;
  }
  if (Space == Spaces::InterfaceRect) {
    // The rectangles are looked up here once. Space must therefore be chosen before
    // initialisation: for targets already listed, a later switch to InterfaceRect finds no cached
    // rectangle and SetPosition does nothing.
    for (std::size_t i = 0; i < n; ++i)
      if (const Engine::SceneObject* target = AnimatePositionTargets[i].Get()) m_RectTransforms[i] = FindRectComponent(*target);
  }
  DeterminePositions();
}

void ZarvoFeedbackPosition::DeterminePositions() {
  // ToDestination reads its start at each play, so there is nothing to record.
  if (Mode == Modes::ToDestination) return;
  // The marker objects win over the typed-in vectors and overwrite them.
  if (const Engine::SceneObject* from = InitialPositionTransform.Get()) InitialPosition = GetPosition(*from);
  if (const Engine::SceneObject* to = DestinationPositionTransform.Get()) DestinationPosition = GetPosition(*to);
  // An InitialPosition of practically zero means that each target starts from its own place; any
  // other value is a start shared by all of them.
  const bool ownStart = glm::dot(InitialPosition, InitialPosition) < 1e-10F;
  for (std::size_t i = 0; i < AnimatePositionTargets.size() && i < m_InitialPositions.size(); ++i) {
    const Engine::SceneObject* target = AnimatePositionTargets[i].Get();
    if (target == nullptr) continue;
    m_InitialPositions[i] = ownStart ? GetPosition(*target) : InitialPosition;
  }
}

void ZarvoFeedbackPosition::OnPlay(const glm::vec3& /*_position*/, float _intensity) {
  if (AnimatePositionTargets.empty()) return;
  // Must come before DoAnimate, since Animate refuses an index that has no slot in m_Coroutines.
  SizeArrays();
  StartRoutine(DoAnimate(_intensity));
}

Engine::Routine ZarvoFeedbackPosition::DoAnimate(float _intensity) {
  // The count is fixed here: targets added during a stagger wait for the next play, and removed
  // ones come back as null from Target.
  const int count = static_cast<int>(AnimatePositionTargets.size());
  for (int i = 0; i < count; ++i) {
    Engine::SceneObject* target = Target(i);
    if (target == nullptr) continue;  // a target that is gone is skipped, stagger and event included
    // Brings back a target that SetInactiveOnFinish switched off after an earlier play.
    target->SetActive(true);
    Animate(i, _intensity);
    if (AnimateDurationBetweenTargets > 0.0F && count > 1) co_await Engine::WaitSeconds{AnimateDurationBetweenTargets};
    // A copy: a listener may change the list.
    const std::vector<std::function<void()>> listeners = OnObjReached;
    for (const auto& listener : listeners)
      if (listener) listener();
  }
}

// The index must lie within m_Coroutines; Animate checks that first. An id of 0 marks an empty
// slot.
bool ZarvoFeedbackPosition::IsMoving(int _index) const {
  const Engine::RoutineHandle handle = m_Coroutines[static_cast<std::size_t>(_index)];
  return handle.m_Id != 0 && GetWorld().GetRoutines().IsRunning(handle);
}

void ZarvoFeedbackPosition::Animate(int _index, float _intensity) {
  Engine::SceneObject* target = Target(_index);
  if (target == nullptr || static_cast<std::size_t>(_index) >= m_Coroutines.size()) return;
  const auto i = static_cast<std::size_t>(_index);
  // Only these modes store a handle, so only they can refuse a play while a move runs. The two
  // destination modes start a new move on every play, from wherever the target is by then.
  const bool guarded = Mode == Modes::AtoB || Mode == Modes::AlongCurve || Mode == Modes::RandomAtoB;
  if (guarded && IsMoving(_index) && !AllowAdditivePlays) return;
  const float duration = ApplyTimeMultiplier(AnimatePositionDuration);
  switch (Mode) {
    case Modes::AtoB:
      m_Coroutines[i] = StartRoutine(MoveFromTo(_index, m_InitialPositions[i], DestinationPosition, duration, &AnimatePositionCurve));
      break;
    case Modes::AlongCurve:
      m_Coroutines[i] = StartRoutine(MoveAlongCurve(_index, m_InitialPositions[i], duration, EffectiveIntensity(_intensity)));
      break;
    case Modes::ToDestination: {
      // The start recorded here is also what OnReset goes back to, so a reset undoes the latest
      // play rather than returning to the place at initialisation.
      m_InitialPositions[i] = GetPosition(*target);
      glm::vec3 end = RelativePosition ? m_InitialPositions[i] + DestinationPosition : DestinationPosition;
      // A destination object overrides the vector, relative or not. Without one, a target at x = 3
      // and a DestinationPosition of x = 1 end at 4 when relative, and at 1 otherwise.
      if (const Engine::SceneObject* to = DestinationPositionTransform.Get()) end = GetPosition(*to);
      m_DestinationPositions[i] = end;
      StartRoutine(MoveFromTo(_index, m_InitialPositions[i], end, duration, &AnimatePositionCurve));
      break;
    }
    case Modes::RandomDestination: {
      m_InitialPositions[i] = GetPosition(*target);
      const glm::vec3 random = RandomDestinationPosition();
      m_DestinationPositions[i] = RelativePosition ? m_InitialPositions[i] + random : random;
      StartRoutine(MoveFromTo(_index, m_InitialPositions[i], m_DestinationPositions[i], duration, &AnimatePositionCurve));
      break;
    }
    case Modes::RandomAtoB: {
      // The random start isn't stored in m_InitialPositions, so a reset returns to the start
      // recorded earlier, not to this point.
      const glm::vec3 a = RandomInitialPosition();
      m_DestinationPositions[i] = RandomDestinationPosition();
      m_Coroutines[i] = StartRoutine(MoveFromTo(_index, a, m_DestinationPositions[i], duration, &AnimatePositionCurve));
      break;
    }
  }
}

float ZarvoFeedbackPosition::FrameTime() const {
  return TimeScale == TimeScales::Unscaled ? GetWorld().GetTime().UnscaledDeltaTime() : GetFeedbackFrameTime();
}

// Empties the slot so that the next guarded play is accepted. The bounds check covers arrays that
// became shorter while the move ran.
void ZarvoFeedbackPosition::EndMove(int _index) {
  if (static_cast<std::size_t>(_index) < m_Coroutines.size()) m_Coroutines[static_cast<std::size_t>(_index)] = {};
}

Engine::Routine ZarvoFeedbackPosition::MoveFromTo(int _index, glm::vec3 _a, glm::vec3 _b, float _duration,
                                                  const Engine::KeyedCurve* _curve) {
  const bool reversed = IsReversed();
  // Time runs up from 0, or down from the duration when reversed. With a duration of 0.2 and
  // frames of 0.06, positions are written at 0, 0.06, 0.12 and 0.18; then 0.24 leaves the loop.
  float journey = reversed ? _duration : 0.0F;
  // A zero duration jumps to the end (a loop on it would never end while time stands still).
  while (_duration > 0.0F && journey >= 0.0F && journey <= _duration) {
    // The target can vanish between frames, so it is looked up again after each wait.
    if (Target(_index) == nullptr) {
      EndMove(_index);
      co_return;
    }
    if (_curve != nullptr)
      m_NewPositions[static_cast<std::size_t>(_index)] = _a + (_b - _a) * _curve->Evaluate(std::clamp(journey / _duration, 0.0F, 1.0F));
    SetPosition(_index, m_NewPositions[static_cast<std::size_t>(_index)]);
    journey += reversed ? -FrameTime() : FrameTime();
    co_await Engine::NextFrame{};
  }
  Engine::SceneObject* target = Target(_index);
  if (target != nullptr) {
    // The loop usually stops short of the end, so the exact end point is set here: _b, or _a when
    // reversed.
    SetPosition(_index, reversed ? _a : _b);
    target->SetActive(!SetInactiveOnFinish);
  }
  EndMove(_index);
}

// Uses the same clock as MoveFromTo, but has no end point: the curves decide where the target
// finishes.
Engine::Routine ZarvoFeedbackPosition::MoveAlongCurve(int _index, glm::vec3 _start, float _duration,
                                                      float _intensityMultiplier) {
  const bool reversed = IsReversed();
  float journey = reversed ? _duration : 0.0F;
  while (_duration > 0.0F && journey >= 0.0F && journey <= _duration) {
    if (Target(_index) == nullptr) {
      EndMove(_index);
      co_return;
    }
    ComputeNewCurvePosition(_index, _start, std::clamp(journey / _duration, 0.0F, 1.0F), _intensityMultiplier);
    journey += reversed ? -FrameTime() : FrameTime();
    co_await Engine::NextFrame{};
  }
  if (Engine::SceneObject* target = Target(_index)) {
    // Evaluates the curves once more at the final time, because the last frame of the loop may
    // have fallen short of it.
    ComputeNewCurvePosition(_index, _start, FinalNormalizedTime(), _intensityMultiplier);
    target->SetActive(!SetInactiveOnFinish);
  }
  EndMove(_index);
}

void ZarvoFeedbackPosition::ComputeNewCurvePosition(int _index, glm::vec3 _start, float _percent,
                                                    float _intensityMultiplier) {
  const Engine::KeyedCurve* curves[3] = {&AnimatePositionCurveX, &AnimatePositionCurveY, &AnimatePositionCurveZ};
  const bool animated[3] = {AnimateX, AnimateY, AnimateZ};
  glm::vec3 position = _start;
  for (int axis = 0; axis < 3; ++axis) {
    if (!animated[axis]) continue;
    // The intensity scales both ends of the remap range. With a curve value of 1, RemapCurveOne at
    // 2 and an intensity of 1 the offset is 2: a start of 5 gives 7 when relative, and 2
    // otherwise.
    const float offset = Remap(curves[axis]->Evaluate(_percent), 0.0F, 1.0F, RemapCurveZero * _intensityMultiplier,
                               RemapCurveOne * _intensityMultiplier);
    position[axis] = RelativePosition ? _start[axis] + offset : offset;
  }
  // Kept because MoveFromTo without a curve holds the target at this stored position until its
  // end.
  if (static_cast<std::size_t>(_index) < m_NewPositions.size()) m_NewPositions[static_cast<std::size_t>(_index)] = position;
  SetPosition(_index, position);
}

// Reads in the space that SetPosition writes, so a recorded position can be written back
// unchanged. Interface positions have a z of 0, and a target without a rectangle reads as zero.
glm::vec3 ZarvoFeedbackPosition::GetPosition(const Engine::SceneObject& _target) const {
  switch (Space) {
    case Spaces::World: return _target.GetTransform().GetPosition();
    case Spaces::Local: return _target.GetTransform().GetLocalPosition();
    case Spaces::InterfaceRect:
      if (const Engine::AnchoredPositionTarget* rect = FindRect(_target)) {
        const glm::vec2 anchored = rect->GetAnchoredPosition();
        return {anchored.x, anchored.y, 0.0F};
      }
      return glm::vec3(0.0F);
  }
  return glm::vec3(0.0F);
}

void ZarvoFeedbackPosition::SetPosition(int _index, const glm::vec3& _position) {
  Engine::SceneObject* target = Target(_index);
  if (target == nullptr) return;
  switch (Space) {
    case Spaces::World: target->GetTransform().SetPosition(_position); break;
    case Spaces::Local: target->GetTransform().SetLocalPosition(_position); break;
    case Spaces::InterfaceRect:
      // Uses the cached rectangle instead of searching the components every frame; a target
      // without one is left where it is.
      if (static_cast<std::size_t>(_index) < m_RectTransforms.size())
        if (auto* rect = dynamic_cast<Engine::AnchoredPositionTarget*>(m_RectTransforms[static_cast<std::size_t>(_index)].Get()))
          rect->SetAnchoredPosition({_position.x, _position.y});
      break;
  }
}

void ZarvoFeedbackPosition::OnReset() {
  if (!m_Active || !ResetPositionOnFinish) return;
  // Both lengths are checked, since the target list may have changed since the starts were
  // recorded.
  for (int i = 0; i < static_cast<int>(AnimatePositionTargets.size()) && static_cast<std::size_t>(i) < m_InitialPositions.size(); ++i)
    SetPosition(i, m_InitialPositions[static_cast<std::size_t>(i)]);
}

void ZarvoFeedbackPosition::OnDisable() {
  // The moves stop with the step; a later play must not find them recorded as running.
  StopAllRoutines();
  std::fill(m_Coroutines.begin(), m_Coroutines.end(), Engine::RoutineHandle{});
}

}  // namespace Zarvo::Feedbacks

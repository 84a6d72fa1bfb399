#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/transform_tween.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_property.h"
#include "engine/tween/tween_sequence.h"

namespace Engine {

class SceneObject;
class World;

// Runs every tween of a world. Tweens advance once per frame, right after the routines resume
// (game or real time, as each tween says); a tween made during a frame first advances in that
// frame's tween update, one made by a tween's action in the next.
//
//   auto& tweens = Engine::TweenService::Of(world);
//   tweens.LocalRotateBy(wheel, {0, 0, 360}, 1.0F).SetEase(Engine::Easing::Type::Linear).OnComplete([] {...});
class TweenService final : public Service {
 public:
  // The world's tween service, made on first use.
  static TweenService& Of(World& _world);

  TransformTween& LocalMove(SceneObject& _target, const glm::vec3& _to, float _duration);
  TransformTween& Move(SceneObject& _target, const glm::vec3& _to, float _duration);
  // To these Euler angles the shortest way.
  TransformTween& LocalRotate(SceneObject& _target, const glm::vec3& _eulerTo, float _duration);
  // By these Euler degrees about the object's own axes; {0, 0, 360} is a full turn about local z.
  TransformTween& LocalRotateBy(SceneObject& _target, const glm::vec3& _degrees, float _duration);
  TransformTween& Scale(SceneObject& _target, const glm::vec3& _to, float _duration);
  // Any of the above, chosen by kind (for data-driven callers).
  TransformTween& TweenTransform(SceneObject& _target, TransformTween::Kind _kind, const glm::vec3& _to, float _duration);

  template <class T>
  PropertyTween<T>& To(TweenProperty<T> _property, const T& _to, float _duration) {
    return Add(std::make_unique<PropertyTween<T>>(std::move(_property), _to, _duration));
  }
  template <HasColor C>
  PropertyTween<glm::vec4>& ColorTo(C& _target, const glm::vec4& _to, float _duration) {
    return To(ColorOf(_target), _to, _duration);
  }
  template <class C>
  PropertyTween<float>& FadeTo(C& _target, float _alpha, float _duration) {
    return To(AlphaOf(_target), _alpha, _duration);
  }
  template <HasAnchoredPosition C>
  PropertyTween<glm::vec2>& AnchorMoveTo(C& _target, const glm::vec2& _to, float _duration) {
    return To(AnchoredPositionOf(_target), _to, _duration);
  }

  TweenSequence& Sequence();
  // Runs _action once after _seconds, in real time unless told otherwise. Link it to the action's
  // owner (SetLink) so that it is skipped once that owner is gone.
  Tween& DelayedCall(float _seconds, std::function<void()> _action, Tween::Clock _clock = Tween::Clock::Real);

  // Kills every tween of _target (nested ones included); returns how many.
  int Kill(const Object& _target, bool _complete = false);
  int KillById(std::string_view _id, bool _complete = false);
  int KillAll(bool _complete = false);
  bool IsTweening(const Object& _target) const;
  // Running tweens (not counting the parts of sequences).
  std::size_t ActiveCount() const;

  // For routines: `co_await TweenService::WaitFor(tween);` resumes once the tween is over.
  static WaitUntil WaitFor(Tween& _tween);

  void OnAfterUpdate(World& _world) override;

 private:
  friend class TweenSequence;

  template <class T>
  T& Add(std::unique_ptr<T> _tween) {
    T& ref = *_tween;
    m_Added.push_back(std::move(_tween));
    return ref;
  }
  // Hands a tween made in this frame over to a sequence; empty if it cannot go.
  std::unique_ptr<Tween> Adopt(Tween& _tween);
  template <class F>
  void ForEachTopLevel(F&& _f) const {
    for (const auto& t : m_Tweens) _f(*t);
    for (const auto& t : m_Added) _f(*t);
  }

  std::vector<std::unique_ptr<Tween>> m_Tweens;
  std::vector<std::unique_ptr<Tween>> m_Added;  // made since the last update
};

}  // namespace Engine

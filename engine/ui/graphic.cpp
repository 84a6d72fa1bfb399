/*
 * Runs the tint fade as a tween, at most one per graphic.
 */
#include "engine/ui/graphic.h"

#include "engine/core/world.h"
#include "engine/tween/tween_service.h"

namespace Engine::UI {

void Graphic::CrossFadeColor(const glm::vec4& _target, float _duration, bool _ignoreTimeScale, bool _useAlpha) {
  const glm::vec4 target = _useAlpha ? _target : glm::vec4(glm::vec3(_target), m_Tint.a);
  // Two live tweens would both write the tint.
  if (Tween* running = m_Fade.Get()) running->Kill();
  m_Fade.Reset();
  if (_duration <= 0.0F) {
    m_Tint = target;
    return;
  }
  // The callbacks hold a reference, not a bare pointer, so a tween outliving the graphic finds
  // null and writes nothing.
  Ref<Graphic> self(this);
  TweenProperty<glm::vec4> tint{GetHandle(), [self] { return self ? self->m_Tint : glm::vec4(1.0F); },
                                [self](const glm::vec4& _v) {
                                  if (Graphic* g = self.Get()) g->m_Tint = _v;
                                }};
  Tween& tween = TweenService::Of(GetWorld()).To(std::move(tint), target, _duration);
  if (_ignoreTimeScale) tween.SetClock(Tween::Clock::Real);
  m_Fade = &tween;
}

}  // namespace Engine::UI

#pragma once

#include <concepts>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace Engine {

// A value a tween can animate on an object that is not a transform: a getter and a setter, and the
// object that owns the value (the tween stops when it is destroyed). Interface pieces plug in
// through the makers below, which accept any component with the matching accessors.
template <class T>
struct TweenProperty {
  Handle m_Owner;
  std::function<T()> m_Get;
  std::function<void(const T&)> m_Set;
};

template <class C>
concept HasColor = std::derived_from<C, Object> && requires(C& _c, const glm::vec4& _v) {
  { _c.GetColor() } -> std::convertible_to<glm::vec4>;
  _c.SetColor(_v);
};
template <class C>
concept HasAlpha = std::derived_from<C, Object> && requires(C& _c, float _a) {
  { _c.GetAlpha() } -> std::convertible_to<float>;
  _c.SetAlpha(_a);
};
template <class C>
concept HasAnchoredPosition = std::derived_from<C, Object> && requires(C& _c, const glm::vec2& _v) {
  { _c.GetAnchoredPosition() } -> std::convertible_to<glm::vec2>;
  _c.SetAnchoredPosition(_v);
};

// An interface rectangle's anchored position, for code that finds the rectangle on an object at
// run time (the interface's rectangle component implements it).
class AnchoredPositionTarget {
 public:
  virtual ~AnchoredPositionTarget() = default;
  virtual glm::vec2 GetAnchoredPosition() const = 0;
  virtual void SetAnchoredPosition(const glm::vec2& _position) = 0;
};

template <HasColor C>
TweenProperty<glm::vec4> ColorOf(C& _target) {
  Ref<C> ref(&_target);
  return {_target.GetHandle(), [ref] { return ref ? glm::vec4(ref->GetColor()) : glm::vec4(0.0F); },
          [ref](const glm::vec4& _v) {
            if (C* c = ref.Get()) c->SetColor(_v);
          }};
}

// The alpha of a group (GetAlpha/SetAlpha) or else the alpha channel of a coloured element.
template <class C>
  requires HasAlpha<C> || HasColor<C>
TweenProperty<float> AlphaOf(C& _target) {
  Ref<C> ref(&_target);
  if constexpr (HasAlpha<C>) {
    return {_target.GetHandle(), [ref] { return ref ? static_cast<float>(ref->GetAlpha()) : 0.0F; },
            [ref](const float& _a) {
              if (C* c = ref.Get()) c->SetAlpha(_a);
            }};
  } else {
    return {_target.GetHandle(), [ref] { return ref ? glm::vec4(ref->GetColor()).a : 0.0F; },
            [ref](const float& _a) {
              if (C* c = ref.Get()) {
                glm::vec4 color = c->GetColor();
                color.a = _a;
                c->SetColor(color);
              }
            }};
  }
}

template <HasAnchoredPosition C>
TweenProperty<glm::vec2> AnchoredPositionOf(C& _target) {
  Ref<C> ref(&_target);
  return {_target.GetHandle(), [ref] { return ref ? glm::vec2(ref->GetAnchoredPosition()) : glm::vec2(0.0F); },
          [ref](const glm::vec2& _v) {
            if (C* c = ref.Get()) c->SetAnchoredPosition(_v);
          }};
}

}  // namespace Engine

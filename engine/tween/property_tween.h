#pragma once

#include <glm/glm.hpp>

#include "engine/tween/tween.h"
#include "engine/tween/tween_property.h"

namespace Engine {

// Animates a value reached through a getter and a setter (colours, alphas, interface positions).
template <class T>
class PropertyTween final : public Tween {
 public:
  PropertyTween(TweenProperty<T> _property, const T& _to, float _duration)
      : Tween(_property.m_Owner, _duration), m_Property(std::move(_property)), m_To(_to), m_From(_to) {}

  // Starts from this value instead of the one read when the tween begins.
  PropertyTween& From(const T& _from) {
    m_From = _from;
    m_HasFrom = true;
    return *this;
  }

 protected:
  void OnBegin() override {
    if (!m_HasFrom && m_Property.m_Get) m_From = m_Property.m_Get();
  }
  void Apply(float _eased) override {
    if (m_Property.m_Set) m_Property.m_Set(glm::mix(m_From, m_To, _eased));
  }

 private:
  TweenProperty<T> m_Property;
  T m_To;
  T m_From;
  bool m_HasFrom = false;
};

}  // namespace Engine

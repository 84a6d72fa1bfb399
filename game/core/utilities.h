#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.h"

namespace Engine {
class SceneObject;
}

namespace Zarvo::Core::Utilities {

// The framework's static helpers: the delayed call, the abbreviated number forms, and small
// vector, list and random helpers.
class Utilities {
 public:
  enum class Axis { x = 0, y = 1, z = 2 };

  // "0.#" abbreviated form with the suffixes "", K, M, B, T, Q by powers of one thousand. Values
  // just below a power of a thousand keep the lower suffix (999999 is "1000K"); negative values
  // are written in full. Beyond the table the suffix stays Q.
  static std::string GetPrettyValue(std::int64_t _number);
  // The same for a float, but with no decimals (and no digit for a value that rounds to 0) below 1000.
  static std::string GetPrettyValue(float _number);

  // Runs _action once after _delay seconds of game time, on a later frame (the next one for 0). Not
  // tied to the caller; dropped when the active scene that hosts it unloads.
  static void DelayedCall(float _delay, std::function<void()> _action);

  static double SystemTimeInMilliseconds();

  template <class T>
  static const T* GetRandomItemFromList(const std::vector<T>& _target) {
    if (_target.empty()) return nullptr;
    return &_target[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_target.size())))];
  }
  // A random element not equal to _exception; null when every element equals it.
  template <class T>
  static const T* GetRandomItemFromList(const std::vector<T>& _target, const T& _exception) {
    return PickEligible(_target, [&](const T& _item) { return !(_item == _exception); });
  }
  // A random element not contained in _exceptions; null when all are.
  template <class T>
  static const T* GetRandomItemFromList(const std::vector<T>& _target, const std::vector<T>& _exceptions) {
    return PickEligible(_target, [&](const T& _item) {
      return std::find(_exceptions.begin(), _exceptions.end(), _item) == _exceptions.end();
    });
  }

  static glm::vec3 Vector3Clamp(const glm::vec3& _pos, const glm::vec3& _minPos, const glm::vec3& _maxPos);
  static glm::vec3 EulerAngleClamp(const glm::vec3& _pos, const glm::vec3& _minPos, const glm::vec3& _maxPos);
  static void LerpLocalPosition(Engine::SceneObject& _target, const glm::vec3& _targetPos, float _t);
  static void LerpPosition(Engine::SceneObject& _target, const glm::vec3& _targetPos, float _t);
  static void LerpLocalRotation(Engine::SceneObject& _target, const glm::vec3& _eulerAngles, float _t);
  static void LerpRotation(Engine::SceneObject& _target, const glm::vec3& _eulerAngles, float _t);

  template <class T>
  static void AddIfNotExists(std::vector<T>& _list, const T& _item) {
    if (std::find(_list.begin(), _list.end(), _item) == _list.end()) _list.push_back(_item);
  }
  static glm::vec3 RandomVector3(const glm::vec3& _min, const glm::vec3& _max);
  static float GetPercent(float _count, float _totalCount) { return _count * 100.0F / _totalCount; }
  static glm::vec3 EditAxis(glm::vec3 _target, Axis _axis, float _value) {
    _target[static_cast<int>(_axis)] = _value;
    return _target;
  }
  // The element after (before) the first occurrence of _item; nothing at that end or when absent.
  template <class T>
  static std::optional<T> GetNext(const std::vector<T>& _list, const T& _item) {
    auto it = std::find(_list.begin(), _list.end(), _item);
    if (it == _list.end() || std::next(it) == _list.end()) return std::nullopt;
    return *std::next(it);
  }
  template <class T>
  static std::optional<T> GetPrevious(const std::vector<T>& _list, const T& _item) {
    auto it = std::find(_list.begin(), _list.end(), _item);
    if (it == _list.end() || it == _list.begin()) return std::nullopt;
    return *std::prev(it);
  }
  // In place: each position i from 0 to count - 2 swaps with a random position in [i, count).
  template <class T>
  static void Shuffle(std::vector<T>& _ts) {
    for (std::size_t i = 0; i + 1 < _ts.size(); ++i) {
      const auto j = static_cast<std::size_t>(Engine::Random::Range(static_cast<int>(i), static_cast<int>(_ts.size())));
      std::swap(_ts[i], _ts[j]);
    }
  }

 private:
  // Uniform among the eligible elements: the same odds as drawing again until one fits, but it ends
  // when none does.
  template <class T, class Pred>
  static const T* PickEligible(const std::vector<T>& _target, Pred _eligible) {
    std::vector<const T*> eligible;
    for (const T& item : _target)
      if (_eligible(item)) eligible.push_back(&item);
    if (eligible.empty()) return nullptr;
    return eligible[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(eligible.size())))];
  }
};

}  // namespace Zarvo::Core::Utilities

#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/type_name.h"

namespace Zarvo::Core::Utilities {

// A scene component of which one instance is reached from anywhere. The first one registered wins;
// the registration reads as absent once its object is destroyed, and the next lookup searches again.
template <class T>
class SingletonComponent : public Engine::Component {
 public:
  // The registered instance, else the first active one in the loaded scenes (which is then
  // registered). Never creates one.
  static T* Instance() {
    if (T* t = s_instance.Get()) return t;
    Engine::World* world = Engine::World::Current();
    T* found = world ? world->FindFirstOfType<T>() : nullptr;
    s_instance = found;
    return found;
  }
  // True when a registered instance is present; searches nothing.
  static bool Exists() { return static_cast<bool>(s_instance); }

  bool SetInstance() {
    T* mine = GetObject().template GetComponent<T>();
    T* registered = s_instance.Get();
    if (registered != nullptr && registered != mine) {
      Engine::Log::Warning("[SingletonComponent] Instance already set for type " + FullTypeName<T>());
      return false;
    }
    s_instance = mine;
    return true;
  }

 protected:
  void OnCreate() override { SetInstance(); }

 private:
  static inline Engine::Ref<T> s_instance;
};

}  // namespace Zarvo::Core::Utilities

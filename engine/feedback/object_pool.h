#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace Engine {

// Sits on a waiting pool object and lists the copies pooled there. Poolers of the same name that
// share their waiting pool take these copies over.
class ObjectPool final : public Component {
 public:
  std::vector<Ref<SceneObject>> m_PooledObjects;
};

}  // namespace Engine

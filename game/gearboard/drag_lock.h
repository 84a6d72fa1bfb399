#pragma once

namespace Engine {
class SceneObject;
}

namespace Zarvo::Game {

// Something that keeps certain gears where they are for a while (a tutorial step that wants the
// player to bring another gear to one of them). The drag controller asks every enabled component of
// the loaded scenes that offers it; a locked gear cannot be picked up, but other gears can still be
// dropped on it.
class DragLock {
 public:
  virtual bool IsDragLocked(const Engine::SceneObject& _object) const = 0;

 protected:
  DragLock() = default;
  ~DragLock() = default;
  DragLock(const DragLock&) = default;
  DragLock& operator=(const DragLock&) = default;
};

}  // namespace Zarvo::Game

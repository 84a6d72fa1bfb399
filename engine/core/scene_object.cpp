/*
 * Keeps the object tree, moves ownership between parents and scenes, and spreads the active state
 * downwards. An object is owned by its parent's m_Children or, as a root, by its scene.
 * m_ActiveInHierarchy is a cached result that RefreshActive recomputes from the parent's state and
 * the object's own flags, telling the world to switch the components before it goes on to the
 * children. Until m_Spawned is set, SetActive only stores the wish.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace Engine {

SceneObject::SceneObject(World& _world, std::string _name)
    : m_World(&_world), m_Name(std::move(_name)), m_Transform(*this) {}

SceneObject::~SceneObject() {
  // Children and components go first, while this object is still whole.
  m_Children.clear();
  m_Components.clear();
}

void SceneObject::SetActive(bool _active) {
  if (m_ActiveSelf == _active) return;
  m_ActiveSelf = _active;
  if (!m_Spawned) return;
  RefreshActive(m_Parent == nullptr || m_Parent->m_ActiveInHierarchy);
}

void SceneObject::RefreshActive(bool _parentActive) {
  const bool active = _parentActive && m_ActiveSelf && m_Spawned && !m_Destroyed;
  // Children depend on this object only through this value, so an unchanged result ends the walk.
  // A child switched off itself stays false when its parent turns on, and its subtree is skipped.
  if (active == m_ActiveInHierarchy) return;
  m_ActiveInHierarchy = active;
  // Indexed because a hook may attach components and so reallocate the vector.
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    Component& c = *m_Components[i];
    if (active)
      m_World->ActivateComponent(c);
    else
      m_World->DeactivateComponent(c);
    if (m_ActiveInHierarchy != active) return;  // a hook flipped this object again; that call did the rest
  }
  for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->RefreshActive(m_ActiveInHierarchy);
}

void SceneObject::Destroy() { m_World->Destroy(*this); }

SceneObject* SceneObject::FindChild(std::string_view _name) const {
  // Looks at direct children only, and the first match wins.
  for (const auto& child : m_Children)
    if (child->m_Name == _name) return child.get();
  return nullptr;
}

SceneObject& SceneObject::CreateChild(std::string _name) {
  auto owned = std::make_unique<SceneObject>(*m_World, std::move(_name));
  SceneObject& child = *owned;
  child.m_Parent = this;
  child.m_Scene = m_Scene;
  m_Children.push_back(std::move(owned));
  m_World->OnObjectCreated(child);
  return child;
}

void SceneObject::SetParent(SceneObject* _parent, bool _keepWorldPosition) {
  if (_parent == m_Parent) return;
  // Walks up from the new parent, which also catches an object given itself. With A over B over C,
  // moving A under C visits C, B, then A and is refused.
  for (const SceneObject* p = _parent; p != nullptr; p = p->m_Parent) {
    if (p == this) {
      Log::Error("SetParent: \"" + m_Name + "\" cannot become a child of its own descendant");
      return;
    }
  }
  // Read before the move, while the old parent chain still defines the world placement.
  const glm::vec3 worldPosition = m_Transform.GetPosition();
  const glm::quat worldRotation = m_Transform.GetRotation();
  const glm::vec3 worldScale = m_Transform.GetLossyScale();

  std::unique_ptr<SceneObject> owned;
  if (m_Parent != nullptr) {
    auto& siblings = m_Parent->m_Children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& _c) { return _c.get() == this; });
    owned = std::move(*it);
    siblings.erase(it);
  } else if (m_Scene != nullptr) {
    owned = m_Scene->ReleaseRoot(*this);
  }
  // Owned by neither a parent nor a scene, the object is left as it was.
  if (!owned) return;

  // Without a new parent it becomes a root of the scene it is already in.
  Scene* targetScene = _parent != nullptr ? _parent->m_Scene : m_Scene;
  m_Parent = _parent;
  m_Transform.MarkChanged();  // a new chain above: the world placement is read afresh
  if (targetScene != m_Scene) AssignScene(targetScene);
  if (_parent != nullptr)
    _parent->m_Children.push_back(std::move(owned));
  else
    targetScene->AdoptRoot(std::move(owned));

  if (_keepWorldPosition) {
    m_Transform.SetPosition(worldPosition);
    m_Transform.SetRotation(worldRotation);
    const glm::vec3 parentScale = _parent ? _parent->m_Transform.GetLossyScale() : glm::vec3(1.0F);
    // A world scale of 2 under a parent scale of 4 gives a local 0.5; the floor keeps a zero
    // parent scale from dividing by zero.
    m_Transform.SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6F)));
  }
  // Comes last, so hooks that run now see the new parent and the final placement.
  if (m_Spawned) RefreshActive(_parent == nullptr || _parent->m_ActiveInHierarchy);
}

void SceneObject::AssignScene(Scene* _scene) {
  m_Scene = _scene;
  for (auto& child : m_Children) child->AssignScene(_scene);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> _component) {
  Component& c = *_component;
  c.m_Owner = this;
  m_Components.push_back(std::move(_component));
  // On an inactive object the component just waits in the list until RefreshActive turns the
  // object on.
  if (m_ActiveInHierarchy) m_World->ActivateComponent(c);
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Engine {

class Scene;
class World;

// A node of a scene: name, tag, layer, active flag, a transform, components and children.
// Parents own their children; the scene owns its root objects.
class SceneObject final : public Object {
 public:
  SceneObject(World& _world, std::string _name);
  ~SceneObject() override;

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string _name) { m_Name = std::move(_name); }
  const std::string& GetTag() const { return m_Tag; }
  void SetTag(std::string _tag) { m_Tag = std::move(_tag); }
  int GetLayer() const { return m_Layer; }
  void SetLayer(int _layer) {
    const int layer = _layer & 31;
    if (layer == m_Layer) return;
    m_Layer = layer;
    ++s_LayerChanges;
  }
  // Grows each time any object's layer changes: lets the physics world's layer lists stay exact
  // without asking every collider's object at every query.
  static std::uint64_t LayerChanges() { return s_LayerChanges; }

  bool IsActiveSelf() const { return m_ActiveSelf; }
  bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool _active);
  // Queued: takes effect at the end of the frame.
  void Destroy();
  bool IsPendingDestroy() const { return m_PendingDestroy; }

  Transform& GetTransform() { return m_Transform; }
  const Transform& GetTransform() const { return m_Transform; }
  World& GetWorld() const { return *m_World; }
  Scene* GetScene() const { return m_Scene; }

  SceneObject* GetParent() const { return m_Parent; }
  std::size_t GetChildCount() const { return m_Children.size(); }
  // No bounds check: _index must be below GetChildCount().
  SceneObject& GetChild(std::size_t _index) const { return *m_Children[_index]; }
  SceneObject* FindChild(std::string_view _name) const;
  // Moves this object under another (or to the root of that one's scene with nullptr). Keeps the
  // world position when asked, as editors do.
  void SetParent(SceneObject* _parent, bool _keepWorldPosition = true);
  SceneObject& CreateChild(std::string _name);

  template <class T, class... Args>
  T& AddComponent(Args&&... _args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(_args)...);
    // The reference is taken before ownership moves on; moving the unique_ptr leaves the component
    // at the same address.
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    // The first match in list order wins, and dynamic_cast lets T be a base class of the stored
    // component.
    for (const auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroyed) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroyed) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool _includeInactive = false) const {
    // An inactive object ends the search for its whole subtree, since nothing below it can be
    // active in the hierarchy.
    if (!_includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : m_Children)
      if (T* t = child->GetComponentInChildren<T>(_includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& _out, bool _includeInactive = false) const {
    if (!_includeInactive && !m_ActiveInHierarchy) return;
    // Matches are appended and _out is not cleared, so one vector can gather several trees.
    for (T* t : GetComponents<T>()) _out.push_back(t);
    for (const auto& child : m_Children) child->GetComponentsInChildren<T>(_out, _includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    // The search starts at this object itself and ignores active flags.
    for (const SceneObject* o = this; o != nullptr; o = o->m_Parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return m_Components; }

 private:
  friend class World;
  friend class Scene;
  friend class Component;

  void AttachComponent(std::unique_ptr<Component> _component);
  void RefreshActive(bool _parentActive);
  void AssignScene(Scene* _scene);

  World* m_World;
  Scene* m_Scene = nullptr;
  SceneObject* m_Parent = nullptr;
  std::string m_Name;
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  static inline thread_local std::uint64_t s_LayerChanges = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = false;  // true once spawned and every ancestor is active
  bool m_Spawned = false;
  bool m_PendingDestroy = false;
  bool m_Destroyed = false;
  Transform m_Transform;
  // Members are destroyed in reverse order of declaration: children first, then components, then
  // the transform.
  std::vector<std::unique_ptr<Component>> m_Components;
  std::vector<std::unique_ptr<SceneObject>> m_Children;
};

}  // namespace Engine

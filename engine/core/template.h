#pragma once

#include <functional>
#include <string>

namespace Engine {

class SceneObject;
class World;

// A prefab: data readable without making a copy, plus a builder that fills a new object. A copy of
// "Circle_1" is named "Circle_1(Clone)" and comes to life (hooks run) once the builder has finished.
class Template {
 public:
  using Builder = std::function<void(SceneObject& _root)>;

  Template() = default;
  Template(std::string _name, Builder _builder) : m_Name(std::move(_name)), m_Builder(std::move(_builder)) {}
  virtual ~Template() = default;

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string _name) { m_Name = std::move(_name); }
  void SetBuilder(Builder _builder) { m_Builder = std::move(_builder); }

  // A new copy at the root of the active scene, or under _parent.
  SceneObject& Instantiate(World& _world, SceneObject* _parent = nullptr) const;

 private:
  std::string m_Name;
  Builder m_Builder;
};

}  // namespace Engine

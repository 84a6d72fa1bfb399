/*
 * Runs a game world: the frame loop, the life cycle of components and the deferred freeing of
 * objects. Step drives one frame in a fixed order, from fixed steps through updates and routines
 * to rendering and end-of-frame work. Components enter through ActivateComponent, wait for
 * RunPendingStarts, then sit in the per-hook update lists until DeactivateComponent takes them
 * out. Destroy only queues; FlushDestroyed runs the hooks and frees the memory. Hooks may change
 * the world under the code that calls them, so queues are swapped out before they are walked.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace Engine {

namespace {
// Each World saves the previous value and its destructor puts it back, so overlapping worlds must
// be destroyed in reverse order of creation.
World* g_Current = nullptr;
// At 0.02 s a step this covers 1 s of game time. Step caps the real delta at 1/3 s, about 16
// steps, so the limit matters only at time scales above about 3.
constexpr int kMaxFixedStepsPerFrame = 50;
constexpr int kMaxFlushRounds = 16;
}  // namespace

World::World(Settings _settings)
    : m_Settings(std::move(_settings)),
      m_Previous(g_Current),
      m_Assets(std::make_unique<AssetStore>(m_Settings.m_ContentDir)) {
  g_Current = this;
}

// Scenes go before services because DestroyNow still calls OnObjectDestroyed on the services.
World::~World() {
  if (!m_Quitting) m_Scenes.UnloadAllNow();
  FlushDestroyed();
  m_Services.clear();
  m_ServiceIndex.clear();
  g_Current = m_Previous;
}

World* World::Current() { return g_Current; }

// The counter is shared by all worlds and gives a new number on every call, so a caller must keep
// the slot it gets.
std::size_t World::NextServiceSlot() {
  static std::atomic<std::size_t> s_Next{0};
  return s_Next++;
}

SceneObject& World::CreateObject(std::string _name, SceneObject* _parent) {
  if (_parent != nullptr) return _parent->CreateChild(std::move(_name));
  Scene* scene = m_Scenes.GetActive();
  if (scene == nullptr) {
    if (!m_Scenes.IsRegistered("Default")) m_Scenes.Register("Default", [](Scene&) {});
    scene = m_Scenes.LoadNow("Default");
  }
  return scene->CreateObject(std::move(_name));
}

void World::OnObjectCreated(SceneObject& _object) {
  if (m_SpawnBatch > 0) {
    m_SpawnQueue.emplace_back(&_object);
    return;
  }
  SceneObject* parent = _object.GetParent();
  if (parent != nullptr && !parent->m_Spawned) {
    m_SpawnQueue.emplace_back(&_object);  // comes to life with its parent
    return;
  }
  _object.m_Spawned = true;
  _object.RefreshActive(parent == nullptr || parent->IsActiveInHierarchy());
}

// Batches nest: only the call that brings the depth to 0 releases the queue, and a surplus call
// does nothing.
void World::EndSpawnBatch() {
  if (m_SpawnBatch == 0 || --m_SpawnBatch > 0) return;
  std::vector<Ref<SceneObject>> queue;
  queue.swap(m_SpawnQueue);
  // Mark the whole batch first so that activating a parent reaches children made in the same batch.
  for (const auto& ref : queue)
    if (SceneObject* o = ref.Get()) o->m_Spawned = true;
  for (const auto& ref : queue) {
    SceneObject* o = ref.Get();
    if (o == nullptr) continue;
    SceneObject* parent = o->GetParent();
    o->RefreshActive(parent == nullptr || parent->IsActiveInHierarchy());
  }
}

// OnCreate runs once, on the first activation; OnEnable runs on each one. A component that has not
// started yet joins the update lists only after its OnStart, in RunPendingStarts.
void World::ActivateComponent(Component& _c) {
  if (_c.m_Destroyed || !_c.m_Owner->IsActiveInHierarchy()) return;
  if (!_c.m_Created) {
    _c.m_Created = true;
    _c.OnCreate();
  }
  // Checked again because OnCreate may have disabled or destroyed the component, or deactivated
  // its object.
  if (!_c.m_Enabled || _c.m_HookedEnable || _c.m_Destroyed || !_c.m_Owner->IsActiveInHierarchy()) return;
  _c.m_HookedEnable = true;
  _c.OnEnable();
  if (!_c.m_HookedEnable) return;
  if (!_c.m_Started) {
    // Switching off and on again before the first start must not queue a second entry.
    if (!_c.m_PendingStart) {
      _c.m_PendingStart = true;
      m_PendingStart.emplace_back(&_c);
    }
    return;
  }
  if (!(_c.m_UnusedHooks & Component::kHookFixedUpdate)) m_FixedUpdate.Add(_c);
  if (!(_c.m_UnusedHooks & Component::kHookUpdate)) m_Update.Add(_c);
  if (!(_c.m_UnusedHooks & Component::kHookLateUpdate)) m_LateUpdate.Add(_c);
}

void World::DeactivateComponent(Component& _c) {
  if (!_c.m_HookedEnable) return;
  // Cleared before OnDisable, so a nested call returns early and each OnEnable is matched by one
  // OnDisable.
  _c.m_HookedEnable = false;
  m_FixedUpdate.Remove(_c);
  m_Update.Remove(_c);
  m_LateUpdate.Remove(_c);
  _c.OnDisable();
}

void World::RunPendingStarts() {
  for (int round = 0; round < kMaxFlushRounds && !m_PendingStart.empty(); ++round) {
    std::vector<Ref<Component>> pending;
    // Components enabled by an OnStart land in the emptied queue and start in the next round of
    // the same frame; what is left after 16 rounds waits for the next call.
    pending.swap(m_PendingStart);
    for (const auto& ref : pending) {
      Component* c = ref.Get();
      if (c == nullptr) continue;
      // Cleared even when the start is skipped, so a component disabled meanwhile is queued again
      // when it is next enabled.
      c->m_PendingStart = false;
      if (!c->m_HookedEnable || c->m_Started) continue;
      c->m_Started = true;
      c->OnStart();
      if (!c->m_HookedEnable) continue;
      if (!(c->m_UnusedHooks & Component::kHookFixedUpdate)) m_FixedUpdate.Add(*c);
      if (!(c->m_UnusedHooks & Component::kHookUpdate)) m_Update.Add(*c);
      if (!(c->m_UnusedHooks & Component::kHookLateUpdate)) m_LateUpdate.Add(*c);
    }
  }
}

void World::RunFixedSteps() {
  m_Time.m_FixedAccumulator += m_Time.m_DeltaTime;
  int steps = 0;
  // The small tolerance keeps rounding from delaying a step that is due. A delta of 0.05 s from an
  // empty accumulator runs two steps and carries about 0.01 s over.
  while (m_Time.m_FixedAccumulator + 1e-9 >= Time::kFixedDelta) {
    m_Time.m_FixedAccumulator -= Time::kFixedDelta;
    if (++steps > kMaxFixedStepsPerFrame) {
      m_Time.m_FixedAccumulator = 0.0;  // too far behind: drop the backlog rather than spiral
      break;
    }
    m_Time.m_FixedTime += Time::kFixedDelta;
    // While set, Time reports the fixed delta and fixed time to hooks and services.
    m_Time.m_InFixedStep = true;
    m_FixedUpdate.ForEach([](Component& _c) {
      _c.OnFixedUpdate();
      if (_c.m_UnusedHooks & Component::kHookFixedUpdate) _c.GetWorld().m_FixedUpdate.Remove(_c);
    });
    for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->OnPhysicsStep(*this);
    m_Time.m_InFixedStep = false;
  }
}

void World::Step(float _realDelta) {
  // A 0.5 s hitch counts as 1/3 s, in RealTime as well, so that total can fall behind the system
  // clock.
  const float real = std::clamp(_realDelta, 0.0F, Time::kMaxRealDelta);
  m_Time.m_FrameCount++;
  m_Time.m_UnscaledDeltaTime = real;
  m_Time.m_RealTime += real;
  m_Time.m_DeltaTime = real * m_Time.m_TimeScale;
  m_Time.m_GameTime += m_Time.m_DeltaTime;

  RunFixedSteps();
  // Services are walked by index: code they call may add a service (made on first use).
  for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->OnInput(*this);
  // Runs just before the update walk, so a component gets OnStart and its first OnUpdate in the
  // same frame; its fixed updates begin in a later frame.
  RunPendingStarts();
  m_Update.ForEach([](Component& _c) {
    _c.OnUpdate();
    if (_c.m_UnusedHooks & Component::kHookUpdate) _c.GetWorld().m_Update.Remove(_c);
  });
  m_Routines.ResumeFrameWaits();
  for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->OnAfterUpdate(*this);
  m_LateUpdate.ForEach([](Component& _c) {
    _c.OnLateUpdate();
    if (_c.m_UnusedHooks & Component::kHookLateUpdate) _c.GetWorld().m_LateUpdate.Remove(_c);
  });
  for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->OnRender(*this);
  m_Routines.ResumeEndOfFrame();
  for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->OnEndOfFrame(*this);
  // Flushed on both sides of the scene operations: first what the frame queued, then what loading
  // and unloading queued.
  FlushDestroyed();
  m_Scenes.AdvanceOperations();
  FlushDestroyed();
}

void World::Quit() {
  if (m_Quitting) return;
  m_Quitting = true;
  RunQuitHooks();
  m_Scenes.UnloadAllNow();
  FlushDestroyed();
}

void World::Restart() {
  if (m_Quitting) return;
  RunQuitHooks();
  // A load still pending would otherwise build its scene into the restarted world. m_Quitting
  // stays false, so stepping can go on.
  m_Scenes.CancelOperations();
  m_Scenes.UnloadAllNow();
  FlushDestroyed();
  m_Routines.StopOrphans();
  m_Assets->Forget();
}

void World::RunQuitHooks() {
  std::vector<Ref<Component>> components;
  for (std::size_t i = 0; i < m_Scenes.LoadedCount(); ++i)
    for (const auto& root : m_Scenes.GetLoaded(i).GetRoots()) {
      std::vector<Component*> found;
      // Inactive branches are skipped, but disabled components on active objects are included.
      root->GetComponentsInChildren<Component>(found, false);
      for (Component* c : found) components.emplace_back(c);
    }
  for (const auto& ref : components)
    if (Component* c = ref.Get(); c != nullptr && c->m_Created) c->OnQuit();
}

void World::Destroy(SceneObject& _object) {
  if (_object.m_PendingDestroy || _object.m_Destroyed) return;
  _object.m_PendingDestroy = true;
  m_DestroyQueue.emplace_back(&_object);
}

void World::Destroy(Component& _component) {
  if (_component.m_Destroyed) return;
  // Duplicate entries are harmless: the flush skips a Ref that no longer resolves.
  m_ComponentDestroyQueue.emplace_back(&_component);
}

namespace {
void CollectSubtree(SceneObject& _object, std::vector<SceneObject*>& _out) {
  _out.push_back(&_object);
  for (std::size_t i = 0; i < _object.GetChildCount(); ++i) CollectSubtree(_object.GetChild(i), _out);
}
}  // namespace

// Works in passes over the subtree, parents first: disable hooks, destroy hooks, handles emptied,
// routines and services told, and only then the memory freed.
void World::DestroyNow(SceneObject& _root) {
  if (_root.m_Destroyed) return;
  std::vector<SceneObject*> subtree;
  CollectSubtree(_root, subtree);
  // Hooks first, while everything is still whole and reachable.
  for (SceneObject* o : subtree) {
    // Set before any hook runs, so a Destroy or DestroyNow call from a hook on this object returns
    // at once.
    o->m_Destroyed = true;
    for (std::size_t i = 0; i < o->m_Components.size(); ++i) DeactivateComponent(*o->m_Components[i]);
  }
  for (SceneObject* o : subtree)
    for (std::size_t i = 0; i < o->m_Components.size(); ++i) {
      Component& c = *o->m_Components[i];
      if (c.m_Destroyed) continue;
      c.m_Destroyed = true;
      if (c.m_Created) c.OnDestroy();
    }
  for (SceneObject* o : subtree) {
    o->m_ActiveInHierarchy = false;
    for (auto& c : o->m_Components) c->ReleaseHandle();
    o->ReleaseHandle();
  }
  // Must follow the handle release: routines are found by hosts that no longer resolve, and their
  // frames must go before the objects are freed.
  m_Routines.StopOrphans();
  for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->OnObjectDestroyed(*this);

  std::unique_ptr<SceneObject> owned;
  if (SceneObject* parent = _root.GetParent()) {
    auto& siblings = parent->m_Children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& _c) { return _c.get() == &_root; });
    if (it != siblings.end()) {
      owned = std::move(*it);
      siblings.erase(it);
    }
  } else if (Scene* scene = _root.GetScene()) {
    owned = scene->ReleaseRoot(_root);
  }
  // Frees the root, and with it the children and components it owns, after it has been unlinked
  // from its parent or scene.
  owned.reset();
}

void World::FlushDestroyed() {
  for (int round = 0; round < kMaxFlushRounds; ++round) {
    if (m_DestroyQueue.empty() && m_ComponentDestroyQueue.empty()) return;
    std::vector<Ref<Component>> components;
    // Components go before objects, and anything the hooks queue is left for a later round.
    components.swap(m_ComponentDestroyQueue);
    for (const auto& ref : components) {
      Component* c = ref.Get();
      if (c == nullptr || c->m_Destroyed) continue;
      SceneObject& owner = *c->m_Owner;
      DeactivateComponent(*c);
      c->m_Destroyed = true;
      if (c->m_Created) c->OnDestroy();
      c->ReleaseHandle();
      m_Routines.StopOrphans();
      auto& list = owner.m_Components;
      // Looked up only now, since the hooks above may have changed the list; erasing the entry
      // frees the component.
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& _p) { return _p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    std::vector<Ref<SceneObject>> objects;
    objects.swap(m_DestroyQueue);
    for (const auto& ref : objects)
      if (SceneObject* o = ref.Get()) DestroyNow(*o);
  }
  if (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty())
    Log::Warning("Destruction kept queueing more destruction; the rest waits for the next frame");
}

}  // namespace Engine

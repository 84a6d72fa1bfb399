#include <gtest/gtest.h>

#include "engine/core/template.h"
#include "tests/engine/probe.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::Probe;
using Zarvo::Testing::TestWorld;
using Journal = std::vector<std::string>;

TEST(ComponentHooks, RunInOrderThroughALife) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld tw;
  auto& obj = tw.Create("Probe");
  auto& probe = obj.AddComponent<Probe>(j);
  EXPECT_EQ(j, (Journal{"p:create", "p:enable"}));

  tw.StepFrames(2);  // 1/60 s frames: a fixed step of 0.02 s falls in the second frame
  EXPECT_EQ(j, (Journal{"p:create", "p:enable", "p:start", "p:update", "p:late", "p:fixed"}));
  EXPECT_EQ(probe.m_Updates, 2);

  obj.SetActive(false);
  EXPECT_EQ(j.back(), "p:disable");
  tw.StepFrames(3);
  EXPECT_EQ(probe.m_Updates, 2);  // inactive objects are not updated
  obj.SetActive(true);
  EXPECT_EQ(j.back(), "p:enable");
  tw.StepFrame();
  EXPECT_EQ(probe.m_Updates, 3);
  EXPECT_EQ(std::count(j.begin(), j.end(), "p:start"), 1);  // start runs once per life

  j.clear();
  Engine::Ref<Probe> ref(&probe);
  obj.Destroy();
  EXPECT_TRUE(ref);  // still reachable within the frame
  EXPECT_TRUE(j.empty());
  tw.StepFrame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(j, (Journal{"p:disable", "p:destroy"}));
}

TEST(ComponentHooks, ObjectCreatedInactiveIsCreatedOnFirstActivation) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld tw;
  tw.World().BeginSpawnBatch();
  auto& obj = tw.Create("Late");
  obj.SetActive(false);
  obj.AddComponent<Probe>(j);
  tw.World().EndSpawnBatch();
  tw.StepFrames(2);
  EXPECT_TRUE(j.empty());
  obj.SetActive(true);
  EXPECT_EQ(j, (Journal{"p:create", "p:enable"}));
  tw.StepFrame();
  EXPECT_EQ(j[2], "p:start");
}

TEST(ComponentHooks, DisabledComponentIsCreatedButNotEnabled) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld tw;
  tw.World().BeginSpawnBatch();
  auto& obj = tw.Create("Obj");
  auto& p = obj.AddComponent<Probe>(j);
  p.SetEnabled(false);
  tw.World().EndSpawnBatch();
  EXPECT_EQ(j, (Journal{"p:create"}));
  p.SetEnabled(true);
  EXPECT_EQ(j, (Journal{"p:create", "p:enable"}));
}

TEST(ComponentHooks, ParentDeactivationReachesChildrenAndDestroyTakesSubtree) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld tw;
  auto& parent = tw.Create("Parent");
  parent.AddComponent<Probe>(j, "parent");
  auto& child = parent.CreateChild("Child");
  child.AddComponent<Probe>(j, "child");
  tw.StepFrame();
  j.clear();

  parent.SetActive(false);
  EXPECT_EQ(j, (Journal{"parent:disable", "child:disable"}));
  EXPECT_FALSE(child.IsActiveInHierarchy());
  EXPECT_TRUE(child.IsActiveSelf());

  j.clear();
  Engine::Ref<Engine::SceneObject> childRef(&child);
  parent.Destroy();
  tw.StepFrame();
  EXPECT_FALSE(childRef);
  // Inactive objects are not disabled again, but they are destroyed.
  EXPECT_EQ(j, (Journal{"parent:destroy", "child:destroy"}));
}

TEST(ComponentHooks, QuitRunsQuitHooksThenTearsDown) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld tw;
  tw.Create("A").AddComponent<Probe>(j, "a");
  tw.StepFrame();
  j.clear();
  tw.Quit();
  EXPECT_EQ(j, (Journal{"a:quit", "a:disable", "a:destroy"}));
}

TEST(ComponentHooks, TemplateCopiesAreNamedCloneAndComeAliveWhole) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld tw;
  Engine::Template gear("Circle_1", [&j](Engine::SceneObject& _root) {
    _root.AddComponent<Probe>(j, "root");
    _root.CreateChild("Ball").AddComponent<Probe>(j, "ball");
    EXPECT_TRUE(j.empty());  // nothing wakes before the copy is complete
  });
  auto& copy = gear.Instantiate(tw.World());
  EXPECT_EQ(copy.GetName(), "Circle_1(Clone)");
  EXPECT_EQ(j, (Journal{"root:create", "root:enable", "ball:create", "ball:enable"}));
}

namespace {
class Counter : public Engine::Component {
 public:
  int m_Count = 0;
  void OnUpdate() override { ++m_Count; }
};
class Silent : public Engine::Component {};
}  // namespace

TEST(ComponentHooks, ComponentsWithoutPerFrameHooksLeaveTheLists) {
  TestWorld tw;
  tw.Create("S").AddComponent<Silent>();
  auto& c = tw.Create("C").AddComponent<Counter>();
  tw.StepFrames(2);
  EXPECT_EQ(tw.World().UpdateCount(), 1U);
  EXPECT_EQ(c.m_Count, 2);
}

TEST(ComponentHooks, FindFirstOfTypeSkipsInactiveObjects) {
  TestWorld tw;
  auto& a = tw.Create("A");
  a.AddComponent<Counter>();
  auto& b = tw.Create("B");
  auto& cb = b.AddComponent<Counter>();
  a.SetActive(false);
  EXPECT_EQ(tw.World().FindFirstOfType<Counter>(), &cb);
  b.Destroy();
  tw.StepFrame();
  EXPECT_EQ(tw.World().FindFirstOfType<Counter>(), nullptr);
}

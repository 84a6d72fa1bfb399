/*
 * Pins down when scenes enter and leave a headless world and which of them is active. Each test
 * registers named builder functions, loads them through Scenes() and steps frames by hand, so an
 * asynchronous load or unload can be seen half-way. Loaded scenes keep their load order, and a
 * load beside others leaves the active scene as it was.
 */
#include <gtest/gtest.h>

#include "tests/engine/probe.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::Probe;
using Zarvo::Testing::TestWorld;

namespace {
// An empty scene name keeps the world from opening a scene of its own, so LoadedCount() counts
// just what the test loads.
TestWorld::Options NoStartScene() {
  TestWorld::Options o;
  o.m_SceneName.clear();
  return o;
}
}  // namespace

TEST(SceneManager, AdditiveLoadFinishesOnALaterFrameWithProgress) {
  // Declared before the world so that it outlives it: the builder captures it by reference, and a
  // probe may still write while the world is torn down.
  std::vector<std::string> journal;
  TestWorld tw(NoStartScene());
  tw.RegisterScene("Boot", [](Engine::Scene& _s) { _s.CreateObject("Manager"); });
  tw.RegisterScene("Level1", [&journal](Engine::Scene& _s) { _s.CreateObject("Board").AddComponent<Probe>(journal); });
  tw.Scenes().LoadNow("Boot");

  auto op = tw.Scenes().LoadAdditiveAsync("Level1");
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->m_IsDone);
  tw.StepFrame();
  EXPECT_FALSE(op->m_IsDone);
  EXPECT_GT(op->m_Progress, 0.0F);
  EXPECT_LT(op->m_Progress, 1.0F);
  EXPECT_EQ(tw.Scenes().LoadedCount(), 1U);
  tw.StepFrame();
  EXPECT_TRUE(op->m_IsDone);
  EXPECT_EQ(op->m_Progress, 1.0F);
  ASSERT_EQ(tw.Scenes().LoadedCount(), 2U);
  EXPECT_EQ(tw.Scenes().GetLoaded(1).GetName(), "Level1");
  EXPECT_EQ(tw.Scenes().GetActive()->GetName(), "Boot");  // additive loads do not change the active scene
  EXPECT_EQ(journal, (std::vector<std::string>{"p:create", "p:enable"}));

  auto unload = tw.Scenes().UnloadAsync("Level1");
  ASSERT_TRUE(unload);
  tw.StepFrame();
  EXPECT_FALSE(unload->m_IsDone);
  EXPECT_EQ(tw.Scenes().LoadedCount(), 2U);
  tw.StepFrame();
  EXPECT_TRUE(unload->m_IsDone);
  EXPECT_EQ(tw.Scenes().LoadedCount(), 1U);
  // Just the last entry is compared, which leaves open what the probe notes on its way to being
  // destroyed.
  EXPECT_EQ(journal.back(), "p:destroy");
}

TEST(SceneManager, LoadAloneReplacesEveryScene) {
  TestWorld tw(NoStartScene());
  tw.RegisterScene("A", [](Engine::Scene& _s) { _s.CreateObject("a"); });
  tw.RegisterScene("B", [](Engine::Scene& _s) { _s.CreateObject("b"); });
  tw.RegisterScene("Loader", [](Engine::Scene& _s) { _s.CreateObject("loader"); });
  tw.Scenes().LoadNow("A");
  tw.Scenes().LoadNow("B");
  auto op = tw.Scenes().LoadAlone("Loader");
  tw.StepFrame();
  EXPECT_TRUE(op->m_IsDone);
  ASSERT_EQ(tw.Scenes().LoadedCount(), 1U);
  EXPECT_EQ(tw.Scenes().GetActive()->GetName(), "Loader");
}

TEST(SceneManager, UnknownSceneIsAClearErrorNotACrash) {
  TestWorld tw;
  EXPECT_EQ(tw.Scenes().LoadAdditiveAsync("Nope"), nullptr);
  EXPECT_EQ(tw.Scenes().UnloadAsync("Nope"), nullptr);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "\"Nope\" is not registered"));
}

TEST(SceneManager, ObjectsCreatedAtRunTimeGoToTheActiveScene) {
  TestWorld tw(NoStartScene());
  tw.RegisterScene("Boot", [](Engine::Scene&) {});
  tw.RegisterScene("Level", [](Engine::Scene&) {});
  tw.Scenes().LoadNow("Boot");
  // LoadNow adds Level beside Boot, and Boot stays active until SetActive.
  Engine::Scene* level = tw.Scenes().LoadNow("Level");
  auto& obj = tw.Create("Runtime");
  EXPECT_EQ(obj.GetScene()->GetName(), "Boot");
  tw.Scenes().SetActive(*level);
  auto& other = tw.Create("Runtime2");
  EXPECT_EQ(other.GetScene(), level);
  // The handle turns false once the unload has destroyed its object; by then the plain reference
  // must not be used.
  Engine::Ref<Engine::SceneObject> ref(&other);
  tw.Scenes().UnloadAsync(*level);
  tw.StepFrames(2);
  EXPECT_FALSE(ref);
}

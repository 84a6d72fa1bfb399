/*
 * Covers three small scene components: a pool of reusable object copies, a switch for fog while
 * one camera renders, and a steady rotation. The pool fills itself when its component comes to
 * life, so its settings have to be in place by then, and it tells free copies from busy ones by
 * whether they are active. The fog cases send the render notifications by hand, and the rotation
 * case steps the world's clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/template.h"
#include "engine/render/camera_render_listener.h"
#include "engine/render/render_settings.h"
#include "game/effects/no_fog_for_camera.h"
#include "game/effects/object_pooler.h"
#include "game/effects/rotate.h"
#include "tests/support/test_world.h"

using Engine::SceneObject;
using Zarvo::Game::ObjectPooler;
using Zarvo::Testing::TestWorld;

namespace {

// OnCreate runs when an object is first activated, so the counter shows whether pooled copies have
// been woken.
class Woken : public Engine::Component {
 public:
  static inline int s_Created = 0;

 protected:
  void OnCreate() override { ++s_Created; }
};

class PoolerTest : public ::testing::Test {
 protected:
  // The counter is static and outlives a single test, so it starts from zero for each one.
  PoolerTest() { Woken::s_Created = 0; }

  // A pooler made as a scene piece is: its fields are set before it comes to life.
  ObjectPooler& MakePooler(const std::string& _name, int _size, bool _expand = true, bool _share = false) {
    // Inside a batch a new component does not come to life until the batch ends. Without it the
    // pooler would fill itself before its template and size were set.
    tw.World().BeginSpawnBatch();
    auto& pooler = tw.Create(_name).AddComponent<ObjectPooler>();
    pooler.ObjectToPool = coin;
    pooler.PoolSize = _size;
    pooler.PoolCanExpand = _expand;
    pooler.m_MutualizeWaitingPools = _share;
    tw.World().EndSpawnBatch();
    return pooler;
  }

  TestWorld tw;
  std::shared_ptr<Engine::Template> coin =
      std::make_shared<Engine::Template>("Coin", [](SceneObject& _root) { _root.AddComponent<Woken>(); });
};

}  // namespace

TEST_F(PoolerTest, FillsItsWaitingPoolWithSleepingNamedCopies) {
  SceneObject& holder = tw.Create("UI");
  tw.World().BeginSpawnBatch();
  auto& pooler = tw.Create("Rewards").AddComponent<ObjectPooler>();
  pooler.ObjectToPool = coin;
  pooler.PoolSize = 3;
  // MakePooler does not set a parent, and this too must be known before the pool is filled, so the
  // batch is written out here.
  pooler.m_PoolParent = &holder;
  tw.World().EndSpawnBatch();

  SceneObject* pool = pooler.PoolRoot();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetName(), "[SimpleObjectPooler] Rewards");
  EXPECT_EQ(pool->GetParent(), &holder);
  ASSERT_EQ(pool->GetChildCount(), 3U);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pool->GetChild(i).GetName(), "Coin-" + std::to_string(i));
    EXPECT_FALSE(pool->GetChild(i).IsActiveSelf());
  }
  EXPECT_EQ(Woken::s_Created, 0) << "a pooled copy sleeps until it is handed out";

  SceneObject* first = pooler.GetPooledObject();
  ASSERT_NE(first, nullptr);
  first->SetActive(true);
  EXPECT_EQ(Woken::s_Created, 1);
  // The first copy is active and therefore busy, so another one has to come back.
  EXPECT_NE(pooler.GetPooledObject(), first);
  // Deactivating a copy is all that giving it back takes; there is no separate call to the pool.
  first->SetActive(false);  // given back
  EXPECT_EQ(pooler.GetPooledObject(), first);
}

TEST_F(PoolerTest, SharedWaitingPoolIsTakenOverAndOnlyTopped) {
  ObjectPooler& a = MakePooler("Coins", 5, true, true);
  // Same name and sharing on, so this pooler adopts the five copies of the first and adds only
  // what is missing: 20 - 5 = 15, not 20 more. The numbering carries on, which makes Coin-19 the
  // last.
  ObjectPooler& b = MakePooler("Coins", 20, true, true);
  EXPECT_EQ(a.PoolRoot(), b.PoolRoot());
  EXPECT_EQ(b.GetPooledObjects().size(), 20U);
  EXPECT_EQ(b.PoolRoot()->GetChildCount(), 20U) << "15 new copies beside the 5 taken over";
  EXPECT_EQ(b.PoolRoot()->GetChild(19).GetName(), "Coin-19");

  ObjectPooler& apart = MakePooler("Coins", 2);
  EXPECT_NE(apart.PoolRoot(), a.PoolRoot()) << "without sharing, a pooler of the same name has its own pool";
}

TEST_F(PoolerTest, BusyPoolExpandsOrSaysNone) {
  ObjectPooler& growing = MakePooler("Growing", 3);
  // Each copy is activated at once, which makes the next call move on to a different one.
  for (int i = 0; i < 3; ++i) growing.GetPooledObject()->SetActive(true);
  SceneObject* fourth = growing.GetPooledObject();
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->GetName(), "Coin-3");
  EXPECT_FALSE(fourth->IsActiveSelf()) << "the caller activates it";

  ObjectPooler& fixed = MakePooler("Fixed", 2, false);
  for (int i = 0; i < 2; ++i) fixed.GetPooledObject()->SetActive(true);
  // A pool that may not expand answers with null when all its copies are busy, so callers have to
  // check for it.
  EXPECT_EQ(fixed.GetPooledObject(), nullptr);
}

TEST_F(PoolerTest, CopiesDestroyedElsewhereAreDroppedFromThePool) {
  ObjectPooler& pooler = MakePooler("Pool", 2, false);
  pooler.PoolRoot()->GetChild(0).Destroy();
  // Destroy takes effect only when a frame is stepped; until then the object still exists.
  tw.StepFrame();
  SceneObject* free = pooler.GetPooledObject();
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->GetName(), "Coin-1");
  free->SetActive(true);
  // The lost copy is not replaced: of two, one is destroyed and one busy, and the result is null
  // and not a dangling pointer.
  EXPECT_EQ(pooler.GetPooledObject(), nullptr);
}

TEST_F(PoolerTest, WithoutTemplateItPoolsNothingAndWarnsPerCopy) {
  // Made without a batch, so the component comes to life while its template is still unset.
  auto& pooler = tw.Create("Empty").AddComponent<ObjectPooler>();
  EXPECT_EQ(pooler.PoolRoot(), nullptr);  // fill did nothing
  EXPECT_EQ(pooler.GetPooledObject(), nullptr);
  EXPECT_EQ(pooler.AddOneObject(), nullptr);
  // One warning for each of the two requests above; the fill at the start logs none.
  EXPECT_EQ(tw.Log().Count("The object pooler on Empty has no template defined"), 2);
}

TEST(NoFogForCamera, SwitchesFogOnlyWhileItsCameraRenders) {
  TestWorld tw;
  auto& settings = Engine::RenderSettings::Of(tw.World());
  settings.m_Fog = true;
  SceneObject& uiCamera = tw.Create("UICamera");
  uiCamera.AddComponent<Zarvo::Game::NoFogForCamera>();
  SceneObject& worldCamera = tw.Create("Main Camera");

  Engine::CameraRenderListener::NotifyBeforeRender(uiCamera);
  EXPECT_FALSE(settings.m_Fog);
  Engine::CameraRenderListener::NotifyAfterRender(uiCamera);
  EXPECT_TRUE(settings.m_Fog);

  // The component reacts only to the camera on its own object, so another camera leaves the fog
  // alone.
  Engine::CameraRenderListener::NotifyBeforeRender(worldCamera);
  EXPECT_TRUE(settings.m_Fog);

  settings.m_Fog = false;
  // With AllowFog the component turns fog on for its camera even though the scene has it off, so
  // it sets a state and does not merely suppress one.
  uiCamera.GetComponent<Zarvo::Game::NoFogForCamera>()->AllowFog = true;
  Engine::CameraRenderListener::NotifyBeforeRender(uiCamera);
  EXPECT_TRUE(settings.m_Fog);
  Engine::CameraRenderListener::NotifyAfterRender(uiCamera);
  EXPECT_FALSE(settings.m_Fog) << "the remembered state comes back, whatever it was";
}

TEST(Rotate, SpinsByEulerTimesSpeedInGameTime) {
  TestWorld tw;
  SceneObject& fan = tw.Create("Fan");
  auto& rotate = fan.AddComponent<Zarvo::Game::Rotate>();
  rotate.eulerAngles = {0.0F, 0.0F, 90.0F};
  rotate.speed = 0.5F;
  // A scale other than 1 tells game time from real time: 90 * 0.5 = 45 degrees a second would give
  // only 45 in one real second.
  tw.Time().SetTimeScale(2.0F);
  tw.StepRealSeconds(1.0);  // 2 s of game time at 45 degrees a second
  EXPECT_NEAR(fan.GetTransform().GetLocalEulerAngles().z, 90.0F, 1e-2F);
  fan.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 0.0F});
  tw.Time().SetTimeScale(0.0F);
  tw.StepFrames(10);
  // Compared exactly, since at time scale 0 no frame may add even a small angle.
  EXPECT_EQ(fan.GetTransform().GetLocalEulerAngles().z, 0.0F);
}

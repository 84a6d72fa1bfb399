/*
 * Covers access to shared objects: scene components with one registered instance per type, and
 * settings assets loaded from a content folder. The component tests follow an instance through
 * registration, a duplicate and destruction. The asset tests open worlds on different fixture
 * folders and check name lookup, links between states and what happens when the world changes.
 */
#include <gtest/gtest.h>

#include "game/core/asset_types.h"
#include "game/core/level_loop_state_db.h"
#include "game/core/singleton_component.h"
#include "tests/support/test_world.h"

using Zarvo::Testing::TestWorld;

namespace Zarvo::Testing {
// Gives the template a type used only here, so its instance is separate from that of any other
// singleton.
class SampleManager : public Core::Utilities::SingletonComponent<SampleManager> {};
}  // namespace Zarvo::Testing
using Zarvo::Testing::SampleManager;

TEST(SingletonComponent, FirstRegistrationWinsAndASecondIsWarnedAbout) {
  TestWorld tw;
  auto& first = tw.Create("First").AddComponent<SampleManager>();
  auto& second = tw.Create("Second").AddComponent<SampleManager>();
  EXPECT_EQ(SampleManager::Instance(), &first);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning,
                                "[SingletonComponent] Instance already set for type Zarvo::Testing::SampleManager"));
  EXPECT_TRUE(second.GetObject().IsActiveInHierarchy());  // neither disabled nor destroyed
}

TEST(SingletonComponent, LookupFindsAgainAfterTheInstanceIsDestroyed) {
  TestWorld tw;
  auto& first = tw.Create("First").AddComponent<SampleManager>();
  EXPECT_TRUE(SampleManager::Exists());
  first.DestroyObject();
  // The destruction has to take effect first; afterwards the lookup must give null, not the old
  // pointer, and leave room for a new instance.
  tw.StepFrame();
  EXPECT_FALSE(SampleManager::Exists());
  EXPECT_EQ(SampleManager::Instance(), nullptr);
  auto& next = tw.Create("Next").AddComponent<SampleManager>();
  EXPECT_EQ(SampleManager::Instance(), &next);
}

namespace {
// Options for a world that reads its content from the named folder under the test fixtures.
TestWorld::Options Fixture(const char* _dir) {
  TestWorld::Options o;
  o.m_ContentDir = std::filesystem::path(ZARVO_TEST_FIXTURES_DIR) / _dir;
  return o;
}
}  // namespace

TEST(Database, GetItemReturnsTheFirstOfSharedNamesAndNothingForUnknown) {
  Zarvo::LevelLoop::LevelLoopStateDB db;
  for (const char* name : {"Twin", "Other", "Twin"}) {
    db.m_Items.push_back(std::make_shared<Zarvo::Core::LevelLoop::State>());
    db.m_Items.back()->SetName(name);
  }
  // Compares addresses, because the entries at 0 and 2 share the name and only identity tells them
  // apart.
  EXPECT_EQ(db.GetItem("Twin"), db.m_Items[0].get());
  EXPECT_EQ(db.GetItem("Other"), db.m_Items[1].get());
  EXPECT_EQ(db.GetItem("Missing"), nullptr);
}

TEST(SingletonAsset, LoadsTheSettingsFolderOnceAndLinksStatesByName) {
  Zarvo::Core::RegisterAssetTypes();
  TestWorld tw(Fixture("states"));
  auto* db = Zarvo::LevelLoop::LevelLoopStateDB::Instance();
  ASSERT_NE(db, nullptr);
  // A repeated call must return the same object, not load a second copy.
  EXPECT_EQ(Zarvo::LevelLoop::LevelLoopStateDB::Instance(), db);
  ASSERT_EQ(db->m_Items.size(), 2U);
  auto* twin = db->GetItem("Twin");
  EXPECT_FLOAT_EQ(twin->m_StartDelay, 1.5F);
  // The two states point at each other, so the links are weak and must be locked to read; the
  // database's item list holds the owning pointers.
  EXPECT_EQ(twin->m_NextState.lock().get(), db->GetItem("Other"));
  EXPECT_EQ(db->GetItem("Other")->m_NextState.lock().get(), twin);
  EXPECT_EQ(twin->m_Action, nullptr);
}

TEST(SingletonAsset, AbsentAssetIsNothingAndANewWorldLoadsAfresh) {
  Zarvo::Core::RegisterAssetTypes();
  {
    // The inner block ends this world before the next opens, proving that a failed lookup is not
    // remembered across worlds.
    TestWorld tw(Fixture("empty"));
    EXPECT_EQ(Zarvo::LevelLoop::LevelLoopStateDB::Instance(), nullptr);
  }
  TestWorld tw(Fixture("states"));
  EXPECT_NE(Zarvo::LevelLoop::LevelLoopStateDB::Instance(), nullptr);
}

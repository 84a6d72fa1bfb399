/*
 * Checks the walk over a world's active objects and the lookup by name, which share one notion of
 * active. Both go scene by scene in load order, parent before child, and skip a whole branch when
 * its top is inactive. The fixture gives two scenes that share the name Twin, so that order and
 * hiding decide which object is found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_query.h"
#include "tests/support/test_world.h"

using Engine::SceneObject;
using Engine::SceneQuery;
using Zarvo::Testing::TestWorld;

namespace {

// Two scenes: "A" with a root holding an active and an inactive branch, "B" with a root of the
// same name as one of A's children.
struct SceneQueryTest : ::testing::Test {
  TestWorld tw{[] {
    TestWorld::Options o;
    o.m_SceneName.clear();
    return o;
  }()};
  void SetUp() override {
    tw.RegisterScene("A", [](Engine::Scene& _s) {
      SceneObject& root = _s.CreateObject("RootA");
      SceneObject& on = root.CreateChild("On");
      on.CreateChild("Twin");
      SceneObject& off = root.CreateChild("Off");
      off.CreateChild("UnderOff");
      // UnderOff is not switched off itself but counts as inactive through its parent.
      off.SetActive(false);
    });
    tw.RegisterScene("B", [](Engine::Scene& _s) { _s.CreateObject("Twin").CreateChild("InB"); });
    tw.Scenes().LoadNow("A");
    // The additive load needs two frames, so both scenes are in place before a test body runs.
    tw.Scenes().LoadAdditiveAsync("B");
    tw.StepFrames(2);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    SceneQuery::ForEachActive(tw.World(), [&](SceneObject& _o) { names.push_back(_o.GetName()); });
    return names;
  }
};

TEST_F(SceneQueryTest, TheWalkVisitsActiveObjectsInSceneOrderParentsFirst) {
  EXPECT_EQ(Names(), (std::vector<std::string>{"RootA", "On", "Twin", "Twin", "InB"}));
}

TEST_F(SceneQueryTest, TheWalkSurvivesChangesMadeByItsVisitor) {
  std::vector<std::string> names;
  SceneQuery::ForEachActive(tw.World(), [&](SceneObject& _o) {
    names.push_back(_o.GetName());
    if (_o.GetName() == "RootA") {
      _o.CreateChild("New");               // not in this walk
      _o.FindChild("On")->SetActive(false);  // nor anything below it
    }
  });
  // The Twin left here is B's root: A's Twin went with On, which was hidden after the walk had
  // begun.
  EXPECT_EQ(names, (std::vector<std::string>{"RootA", "Twin", "InB"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"RootA", "New", "Twin", "InB"}));
}

TEST_F(SceneQueryTest, FindTakesTheFirstActiveObjectOfExactlyThatName) {
  struct Case {
    const char* m_Name;
    const char* m_Parent;  // of the object found; "" for a root, nullptr for none found
  };
  // Twin exists twice, and A's copy under On comes first in walk order. The name must match in
  // case, and an empty name finds nothing.
  const Case cases[] = {{"Twin", "On"}, {"InB", "Twin"}, {"RootA", ""}, {"UnderOff", nullptr},
                        {"Off", nullptr}, {"twin", nullptr}, {"", nullptr}};
  for (const Case& c : cases) {
    const SceneObject* found = SceneQuery::Find(tw.World(), c.m_Name);
    if (c.m_Parent == nullptr) {
      EXPECT_EQ(found, nullptr) << c.m_Name;
      continue;
    }
    ASSERT_NE(found, nullptr) << c.m_Name;
    EXPECT_EQ(found->GetParent() != nullptr ? found->GetParent()->GetName() : "", c.m_Parent) << c.m_Name;
  }
  SceneQuery::Find(tw.World(), "On")->SetActive(false);
  ASSERT_NE(SceneQuery::Find(tw.World(), "Twin"), nullptr);
  EXPECT_EQ(SceneQuery::Find(tw.World(), "Twin")->GetParent(), nullptr) << "the one in B once A's is hidden";
  // No frame is stepped between Destroy and the lookup, so Find must skip the object from that
  // very call on.
  SceneQuery::Find(tw.World(), "Twin")->Destroy();
  EXPECT_EQ(SceneQuery::Find(tw.World(), "Twin"), nullptr) << "one on its way out is gone already";
}

}  // namespace

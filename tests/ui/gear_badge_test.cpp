/*
 * Checks what GearBadge::Make builds under a container and what becomes of the children already
 * there. Replaced children are marked for destruction and stay in the child list until the frame
 * ends. The tests therefore either count with Live, which skips the marked ones, or step a frame
 * before reading the list.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gearboard/gear_template.h"
#include "game/kit/gear_badge.h"
#include "tests/support/test_world.h"

namespace {

using Zarvo::Game::GearDefinition;
using Zarvo::Game::GearTemplate;
using Zarvo::UI::GearBadge;

GearTemplate Gear(int _level, const glm::vec4& _color) {
  GearDefinition::Data data;
  data.m_Id = "Gear_" + std::to_string(_level);
  data.m_Level = _level;
  data.m_Color = _color;
  return GearTemplate("Circle_" + std::to_string(_level), data);
}

struct GearBadgeTest : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  Engine::SceneObject& container = tw.Create("Skin");

  void SetUp() override {
    // The sides differ on purpose: with 100 by 80, a badge sized from the wrong side gives another
    // result.
    container.AddComponent<Engine::UI::RectTransform>().Place({0.5F, 0.5F}, {0.0F, 0.0F}, {100.0F, 80.0F});
  }
  std::size_t Live() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < container.GetChildCount(); ++i) n += container.GetChild(i).IsPendingDestroy() ? 0 : 1;
    return n;
  }
};

TEST_F(GearBadgeTest, ABadgeShowsTheGearsColourAndLevelAndReplacesThePreviousOne) {
  const GearTemplate red = Gear(4, {1.0F, 0.0F, 0.0F, 1.0F});
  Engine::SceneObject* badge = GearBadge::Make(container, &red);
  ASSERT_NE(badge, nullptr);
  // The shorter side is 80, and 80 * 0.85 = 68.
  EXPECT_EQ(badge->GetComponent<Engine::UI::RectTransform>()->m_SizeDelta, glm::vec2(68.0F))
      << "85% of the shorter side";
  EXPECT_EQ(badge->FindChild("Disc")->GetComponent<Engine::UI::Image>()->GetColor(), glm::vec4(1.0F, 0.0F, 0.0F, 1.0F));
  EXPECT_EQ(badge->FindChild("Level")->GetComponent<Engine::UI::Text>()->GetText(), "4");
  // The gear is level 4, so the eight teeth do not follow its level.
  EXPECT_EQ(badge->FindChild("Teeth")->GetChildCount(), 8U);

  const GearTemplate blue = Gear(7, {0.0F, 0.0F, 1.0F, 1.0F});
  GearBadge::Options options;
  options.m_LevelText = false;
  options.m_NameSuffix = "_luckybutton";
  badge = GearBadge::Make(container, &blue, options);
  // No frame has passed since the second Make, so a plain child count could still include the old
  // badge.
  EXPECT_EQ(Live(), 1U) << "the old badge goes";
  EXPECT_EQ(badge->GetName(), "Preview_luckybutton");
  EXPECT_EQ(badge->FindChild("Level"), nullptr);

  // The cast gives the null pointer the template type, so this calls the same Make as above.
  EXPECT_EQ(GearBadge::Make(container, static_cast<const GearTemplate*>(nullptr)), nullptr);
  EXPECT_EQ(Live(), 1U) << "no gear: the shown one stays";
}

TEST_F(GearBadgeTest, FirstOnlyReplacesTheFirstChildAndKeepsTheRest) {
  container.CreateChild("Old");
  container.CreateChild("Frame");
  const GearTemplate gear = Gear(2, glm::vec4(1.0F));
  GearBadge::Options options;
  options.m_FirstOnly = true;
  GearBadge::Make(container, &gear, options);
  tw.StepFrame();
  ASSERT_EQ(container.GetChildCount(), 2U);
  // Old was first and is gone; Frame moves up to index 0 and the new badge is added after it.
  EXPECT_EQ(container.GetChild(0).GetName(), "Frame");
  EXPECT_EQ(container.GetChild(1).GetName(), "Preview");
}

TEST_F(GearBadgeTest, TwoBadgesInOneFrameLeaveOne) {
  const GearTemplate gear = Gear(2, glm::vec4(1.0F));
  GearBadge::Options options;
  options.m_FirstOnly = true;
  GearBadge::Make(container, &gear, options);
  GearBadge::Make(container, &gear, options);
  // The first two calls replace only the first child; this one uses the default options while
  // badges replaced earlier in the frame may still be listed.
  GearBadge::Make(container, &gear);
  tw.StepFrame();
  EXPECT_EQ(container.GetChildCount(), 1U);
}

}  // namespace

/*
 * Drives a single core button by direct calls and checks its tints, when it counts as
 * interactable, and what a release does compared with a click. The fixture wires the click signal
 * and a one-step feedback sequence to two separate counters, so a test can tell feedback from
 * clicks. Tints are read straight after a call, with no frame between, to show that they change at
 * once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_call.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/core_button.h"
#include "tests/support/test_world.h"

namespace {

// A button whose look is three graphics: its own image (the engine button's target), an icon and
// a label below it.
struct CoreButtonTest : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  // Members initialise in declaration order: the world must come before this object, and the
  // object before the components bound to it below.
  Engine::SceneObject& object = tw.Create("Button");
  Engine::UI::Image& body = object.AddComponent<Engine::UI::Image>();
  Engine::UI::Image& icon = object.CreateChild("Icon").AddComponent<Engine::UI::Image>();
  Engine::UI::Text& label = object.CreateChild("Label").AddComponent<Engine::UI::Text>();
  Zarvo::UI::CoreButton& button = object.AddComponent<Zarvo::UI::CoreButton>();
  int clicks = 0;
  int feedbacks = 0;

  void SetUp() override {
    button.m_TargetGraphic = &body;
    button.m_Colors.m_FadeDuration = 0.5F;  // long enough to see whether anything fades
    // Four different channel values, so a swapped channel or a dropped alpha would fail the
    // comparison.
    button.m_Colors.m_DisabledColor = {0.2F, 0.3F, 0.4F, 0.5F};
    button.m_OnClick.Connect(nullptr, [this] { ++clicks; });
    auto& sequence = object.CreateChild("Click").AddComponent<Engine::FeedbackSequence>();
    sequence.AddStep<Engine::FeedbackCall>().m_Action = [this] { ++feedbacks; };
    button.m_ClickFeedback = &sequence;
    tw.StepFrame();
  }
  std::vector<glm::vec4> Tints() const { return {body.GetTint(), icon.GetTint(), label.GetTint()}; }
};

TEST_F(CoreButtonTest, DisablingTintsEveryGraphicAndTextAtOnce) {
  button.SetInteractable(false);
  const std::vector<glm::vec4> disabled(3, button.m_Colors.m_DisabledColor);
  EXPECT_EQ(Tints(), disabled) << "no fade: the same call";
  // Longer than the 0.5 second fade duration set in SetUp, so a fade started by the call would
  // have run its course by now.
  tw.StepSeconds(0.6);
  EXPECT_EQ(Tints(), disabled) << "and nothing fades afterwards";
  button.SetInteractable(true);
  EXPECT_EQ(Tints(), std::vector<glm::vec4>(3, button.m_Colors.m_NormalColor));
}

// The button is interactable only while its own flag and an enabled group on its own object both
// allow it; the steps below change one condition at a time.
TEST_F(CoreButtonTest, ACanvasGroupOnItsChainGatesItWhileEnabled) {
  EXPECT_TRUE(button.IsInteractable());
  auto& below = object.CreateChild("Below").AddComponent<Engine::UI::CanvasGroup>();
  below.m_Interactable = false;
  EXPECT_TRUE(button.IsInteractable()) << "a group below the button gates only its own branch";
  auto& own = object.AddComponent<Engine::UI::CanvasGroup>();
  own.m_Interactable = false;
  EXPECT_FALSE(button.IsInteractable());
  own.SetEnabled(false);
  EXPECT_TRUE(button.IsInteractable()) << "a disabled group gates nothing";
  own.SetEnabled(true);
  own.m_Interactable = true;
  EXPECT_TRUE(button.IsInteractable());
  own.m_Interactable = false;
  // Switching the flag off and on again leaves it set, so the group is the only thing still
  // holding the button back.
  button.SetInteractable(false);
  button.SetInteractable(true);
  EXPECT_FALSE(button.IsInteractable()) << "the button's own flag does not outrank its group";
}

TEST_F(CoreButtonTest, EveryReleasePlaysTheClickFeedbackButOnlyAClickOverTheButtonClicks) {
  const glm::vec2 point(0.0F);
  button.OnPointerDown(point);
  EXPECT_EQ(Tints(), std::vector<glm::vec4>(3, button.m_Colors.m_PressedColor));
  button.OnPointerUp(point);  // released away from the button: no click follows
  EXPECT_EQ(feedbacks, 1);
  EXPECT_EQ(clicks, 0);
  // Press counts as a full click, and the counters carry on from the release above: feedbacks go
  // from 1 to 2, clicks from 0 to 1.
  EXPECT_TRUE(button.Press());
  EXPECT_EQ(feedbacks, 2);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

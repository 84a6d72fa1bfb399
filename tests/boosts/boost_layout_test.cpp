/*
 * Checks that boost buttons and running countdowns never cover the playable board. The test makes
 * every boost due, starts three of them, brings their buttons back and confirms that all the
 * pieces are on show. It then projects the merge slots, the grid slots that are not hidden and the
 * starter through the main camera, and asks the event system whether interface lies over those
 * points. Finally it checks that each boost button is the control found at its own centre.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/boost_auto_click.h"
#include "game/economy/boost_income.h"
#include "game/economy/boost_merge.h"
#include "game/economy/boost_speed.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/starter.h"
#include "tests/boosts/boosts_fixture.h"

namespace {

using Zarvo::Testing::BoostsFixture;

// Every boost offered at once and three countdowns running: the board, its inventory and the
// starter stay free to touch, and each boost button takes its own touches.
TEST_F(BoostsFixture, EveryBoostAndIndicatorStaysClearOfTheBoard) {
  Play();
  tw.StepSeconds(1.0);  // the board's camera has settled
  for (Zarvo::UI::BaseBoost* boost : tw.World().FindAllOfType<Zarvo::UI::BaseBoost>()) {
    // Must be above zero before the boosts come due, because a count of 1 stands for a first-time
    // popup already seen.
    Record(*boost).m_ShownCounter = 1;
    boost->m_Timer = boost->m_Cooldown;
  }
  auto& gift = Boost<Zarvo::UI::Boost_Merge>();
  gift.m_CurrentGiftGear =
      Zarvo::Game::GearPacks::TemplateAt(Zarvo::Game::MapController::Find()->GetActiveMap()->m_GearPackList.get(), 3);
  gift.Show();
  for (const char* id : {"Boost_Speed", "Boost_Income", "Boost_AutoClick"})
    for (Zarvo::UI::BaseBoost* boost : tw.World().FindAllOfType<Zarvo::UI::BaseBoost>())
      if (boost->m_Id == id) boost->BoostActive();  // three countdowns...
  for (Zarvo::UI::BaseBoost* boost : tw.World().FindAllOfType<Zarvo::UI::BaseBoost>()) {
    boost->m_isCoolDownActive = true;
    boost->m_Timer = boost->m_Cooldown;  // ...and their buttons shown again
  }
  tw.StepFrames(2);
  // These asserts guard the checks below, which would pass trivially if the indicators or buttons
  // were not on show.
  ASSERT_EQ(Indicators().size(), 3U);
  for (const char* name : {"AddGearBoostBtn", "SpeedBoostBtn", "IncomeBoostBtn", "AutoClickBoostBtn", "MergeBoostBtn"})
    ASSERT_TRUE(Visible(name)) << name;

  auto& events = Engine::UI::EventSystem::Of(tw.World());
  const float height = Engine::CameraSystem::Of(tw.World()).GetScreenSize().y;
  const Engine::Camera& camera = *Game().m_MainCam.Get();
  // Flips the vertical axis, since camera and interface measure y from opposite edges: on a screen
  // 1000 high, a y of 900 becomes 100.
  auto canvasPoint = [&](const Engine::SceneObject& _piece) {
    const glm::vec3 screen = camera.WorldToScreenPoint(_piece.GetTransform().GetPosition());
    return glm::vec2(screen.x, height - screen.y);
  };
  for (const auto& slot : Grid().m_MergeSlots)
    EXPECT_FALSE(events.IsOverInterface(canvasPoint(slot->GetObject()))) << slot->GetObject().GetName();
  // Hidden slots take no gear: the board frames the open ones and the next offer.
  for (const auto& slot : Grid().m_Slots) {
    if (slot->m_State == Zarvo::Game::BaseGridSlot::State::Hide) continue;
    EXPECT_FALSE(events.IsOverInterface(canvasPoint(slot->GetObject()))) << slot->GetObject().GetName();
  }
  const auto* starter = Zarvo::Game::MapController::Find()->GetActiveMap()->m_Starter.Get();
  EXPECT_FALSE(events.IsOverInterface(canvasPoint(starter->GetObject()))) << "the starter";
  for (auto* button : tw.World().FindAllOfType<Zarvo::UI::CoreButton>()) {
    const std::string& name = button->GetObject().GetName();
    if (name.find("Boost") == std::string::npos) continue;
    const auto* rect = button->GetObject().GetComponent<Engine::UI::RectTransform>();
    // Half the size added to the minimum corner gives the local centre, so a minimum of (-50, -20)
    // and a size of (100, 40) give (0, 0); the matrix then carries it to canvas space.
    const glm::vec2 centre = rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
    // Comparing the control itself, not just whether one is hit, also catches a neighbour lying on
    // top.
    EXPECT_EQ(events.ControlAt(centre), button) << name << " takes its touches";
  }
}

}  // namespace

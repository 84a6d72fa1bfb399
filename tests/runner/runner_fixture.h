/*
 * Builds the smallest world in which a runner can run and gives tests short access to its parts.
 * The constructor makes the event bus, the path and the runner, in that order; tests then call
 * Start() to set it running, act through the accessors or Pointer(), and step tw to let time pass.
 * It is not a gtest fixture itself, so a test class inherits it beside ::testing::Test.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/input/gesture_input.h"
#include "engine/spline/spline_path.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/runner/fly_system.h"
#include "game/runner/horizontal_movement_system.h"
#include "game/runner/jump_system.h"
#include "game/runner/runner.h"
#include "game/runner/runner_builder.h"
#include "game/runner/speed_system.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// A runner on a straight path up the screen, 200 units long, with the event bus, set up (one frame
// stepped) and standing still.
struct RunnerFixture {
  using State = RunnerGenerator::Runner::AnimationState;

  RunnerFixture() {
    tw.Create("EventManager").AddComponent<Managers::EventManager>();
    auto& pathObject = tw.Create("Path");
    m_Path = &pathObject.AddComponent<Engine::SplinePath>();
    m_Path->m_Up = RunnerGenerator::kTrackUp;
    m_Path->SetPoints({{0.0F, 0.0F, 0.0F}, {0.0F, 200.0F, 0.0F}}, false, Engine::Spline::Type::Linear);
    // The path must already have its points here, since the runner is built onto it.
    m_Runner = &RunnerGenerator::BuildRunner(tw.Create("Runner"), *m_Path, {0.9F, 0.5F, 0.2F, 1.0F});
    tw.StepFrame();
  }

  RunnerGenerator::Runner& Runner() { return *m_Runner; }
  // The cast is unchecked: it holds only while the runner's movement system is a
  // HorizontalMovementSystem.
  RunnerGenerator::HorizontalMovementSystem& Movement() {
    return static_cast<RunnerGenerator::HorizontalMovementSystem&>(*m_Runner->m_MovementSystem.Get());
  }
  RunnerGenerator::SpeedSystem& Speed() { return *m_Runner->m_SpeedSystem.Get(); }
  RunnerGenerator::JumpSystem& Jump() { return *m_Runner->m_JumpSystem.Get(); }
  RunnerGenerator::FlySystem& Fly() { return *m_Runner->m_FlySystem.Get(); }
  Engine::Animator& Animator() { return *m_Runner->m_Animator.Get(); }
  Engine::SplineFollower& Follower() { return *m_Runner->m_SplineController.Get(); }
  float FollowerSpeed() { return Follower().m_Speed; }
  glm::vec3 MovementLocal() { return m_Runner->m_MovementContainer.Get()->GetTransform().GetLocalPosition(); }
  Engine::Transform& Rotation() { return m_Runner->m_RotationContainer.Get()->GetTransform(); }
  static void Raise(std::string_view _event) { Managers::EventManager::TriggerEvent(_event, {}); }
  // Clears the animator's history after the start event, so that it lists only the triggers of
  // what the test does next.
  void Start() {
    Raise(Events::PlayStart);
    Animator().ClearHistory();
  }
  // Takes window pixels. The frame stepped after the push lets the game handle the event before
  // this returns, so callers can check the effect at once.
  void Pointer(Engine::PointerEvent::Kind _kind, glm::vec2 _window) {
    Engine::PointerEvent event;
    event.m_Kind = _kind;
    event.m_WindowPosition = _window;
    Engine::GestureInput::Of(tw.World()).Push(event);
    tw.StepFrame();
  }

  // The world holds the objects that the raw pointers below lead to, so they are valid only as
  // long as tw is.
  TestWorld tw;
  Engine::SplinePath* m_Path = nullptr;
  RunnerGenerator::Runner* m_Runner = nullptr;
};

}  // namespace Zarvo::Testing

/*
 * Starts and stops the runner through its follower's speed; the base setup has to run first,
 * because it supplies the follower that StopMove halts.
 */
#include "game/runner/base_movement_system.h"

namespace Zarvo::RunnerGenerator {

void BaseMovementSystem::Setup() {
  BaseRunnerSystem::Setup();
  m_Active = false;
  StopMove();
}

void BaseMovementSystem::StartMove() {
  if (auto* follower = m_SplineController.Get()) follower->m_Speed = m_MoveSpeed;
  m_Active = true;
}

void BaseMovementSystem::StopMove() {
  if (auto* follower = m_SplineController.Get()) follower->m_Speed = 0.0F;
  m_Active = false;
}

}  // namespace Zarvo::RunnerGenerator

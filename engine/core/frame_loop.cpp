/*
 * Tells when a run is over and counts its world steps; Run checks between frames, so a frame once
 * begun is finished.
 */
#include "engine/core/frame_loop.h"

#include "engine/core/quit_signal.h"
#include "engine/core/world.h"

namespace Engine {

bool FrameLoop::QuitAsked() const { return m_World->QuitRequested() || QuitSignal::Requested(); }

bool FrameLoop::BudgetSpent() const {
  // With m_MaxFrames at 0 the run ends before its first step.
  if (m_Budget.m_MaxFrames >= 0 && m_Steps >= m_Budget.m_MaxFrames) return true;
  return m_Budget.m_MaxGameSeconds >= 0.0 && m_World->GetTime().GameTime() >= m_Budget.m_MaxGameSeconds;
}

void FrameLoop::Step(float _delta) {
  m_World->Step(_delta);
  ++m_Steps;
}

void FrameLoop::End() { m_World->Quit(); }

}  // namespace Engine

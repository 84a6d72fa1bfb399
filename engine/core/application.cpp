#include "engine/core/application.h"

#include "engine/core/world.h"

namespace Engine {

void Application::Run(const Budget& _budget) {
  std::int64_t frames = 0;
  while (!m_World->QuitRequested()) {
    if (_budget.m_MaxFrames >= 0 && frames >= _budget.m_MaxFrames) break;
    if (_budget.m_MaxGameSeconds >= 0.0 && m_World->GetTime().GameTime() >= _budget.m_MaxGameSeconds) break;
    m_World->Step(m_Clock());
    ++frames;
  }
  m_World->Quit();
}

}  // namespace Engine

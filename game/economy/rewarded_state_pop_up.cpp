/*
 * Switches a notice on and counts frame time until it goes off; calling Show again meanwhile
 * restarts the count.
 */
#include "game/economy/rewarded_state_pop_up.h"

#include "engine/core/world.h"

namespace Zarvo::UI {

void RewardedStatePopUp::Show() {
  m_Time = 0.0F;
  if (auto* container = m_Container.Get()) container->SetActive(true);
}

void RewardedStatePopUp::OnUpdate() {
  m_Time += GetWorld().GetTime().DeltaTime();
  if (m_Time >= m_HideDelay)
    if (auto* container = m_Container.Get()) container->SetActive(false);
}

}  // namespace Zarvo::UI

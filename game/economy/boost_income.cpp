/*
 * Sets the shared income multiplier when the boost starts and puts it back to 1 when it ends,
 * telling listeners each time.
 */
#include "game/economy/boost_income.h"

#include "engine/core/world.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/remote_variables.h"
#include "game/services/boost_effects.h"

namespace Zarvo::UI {

std::string Boost_Income::PopUpText() const {
  // A multiplier of 1.5 gives "1.5X income" as the reward named in the offer.
  return OfferFor(GeneralNumber(Data::RemoteVariables::ParametersOrDefaults().m_BoostIncomeMultiplier) + "X income");
}

namespace {
void Announce(std::string_view _event, float _multiplier) {
  Managers::EventManager::TriggerEvent(_event,
                                       Managers::MakePayload({{std::string(Events::Keys::Multiplier), _multiplier}}));
}
}  // namespace

void Boost_Income::BoostActive() {
  BaseBoost::BoostActive();
  const float multiplier = Data::RemoteVariables::ParametersOrDefaults().m_BoostIncomeMultiplier;
  Managers::BoostEffects::Of(GetWorld()).m_IncomeMultiplier = multiplier;
  Announce(Events::BoostActive_Income, multiplier);
}

void Boost_Income::BoostDeActive() {
  BaseBoost::BoostDeActive();
  Managers::BoostEffects::Of(GetWorld()).m_IncomeMultiplier = 1.0F;
  // The event carries the boost's multiplier, not the 1 now in force, so a listener must tell the
  // end by the event's name.
  Announce(Events::BoostDeActive_Income, Data::RemoteVariables::ParametersOrDefaults().m_BoostIncomeMultiplier);
}

}  // namespace Zarvo::UI

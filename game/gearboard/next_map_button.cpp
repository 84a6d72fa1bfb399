/*
 * Shows a label with the next map's price while play runs. The text is set once at start, and the
 * play events then only switch the look on and off.
 */
#include "game/gearboard/next_map_button.h"

#include "engine/core/scene_object.h"
#include "game/core/event_manager.h"
#include "game/core/pretty_value.h"
#include "game/core/game_events.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/board_context.h"

namespace Zarvo::Game {

std::string NextMapButton::PriceText(const std::string& _remoteText) {
  // "$500" becomes "500". The empty check has to come first, since front() on an empty string is
  // undefined.
  return !_remoteText.empty() && _remoteText.front() == '$' ? _remoteText.substr(1) : _remoteText;
}

void NextMapButton::OnEnable() {
  Managers::EventManager::StartListening(Events::PlayStart,
                                         Managers::EventListener::Of(this, &NextMapButton::OnPlayStart));
  Managers::EventManager::StartListening(Events::PlayEnd, Managers::EventListener::Of(this, &NextMapButton::OnPlayEnd));
  // Play may have begun before this was enabled, and that event will not come again, so the
  // current state is read directly.
  Show(BoardContext::IsPlaying());
}

void NextMapButton::OnDisable() {
  Managers::EventManager::StopListening(Events::PlayStart,
                                        Managers::EventListener::Of(this, &NextMapButton::OnPlayStart));
  Managers::EventManager::StopListening(Events::PlayEnd, Managers::EventListener::Of(this, &NextMapButton::OnPlayEnd));
}

std::string NextMapButton::LabelText(const Data::Remote::Parameters& _parameters) {
  if (_parameters.m_NextMapPrice > 0) return Core::Data::PrettyValue::GetPrettyValue(_parameters.m_NextMapPrice);
  return PriceText(_parameters.m_NextMapButtonText);
}

void NextMapButton::OnStart() {
  if (Engine::WorldText* text = m_Text.Get()) text->SetText(LabelText(BoardContext::Parameters()));
}

void NextMapButton::Show(bool _shown) {
  // The look is switched rather than this component, which must stay enabled to hear the next play
  // start.
  if (Engine::SceneObject* look = m_Look.Get()) look->SetActive(_shown);
}

void NextMapButton::OnPlayStart(const Managers::EventPayload& /*_payload*/) { Show(true); }
void NextMapButton::OnPlayEnd(const Managers::EventPayload& /*_payload*/) { Show(false); }

}  // namespace Zarvo::Game

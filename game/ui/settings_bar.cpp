/*
 * Runs the settings panel's open state and the sound and haptic switches. The tap handlers change
 * the flags in PlayerData and report the tap, but touch neither icons nor volume; OnFixedUpdate
 * reads the flags back and applies them. Without PlayerData the switches and the update do
 * nothing, while opening and closing still work.
 */
#include "game/ui/settings_bar.h"

#include "engine/audio/audio_service.h"
#include "engine/core/world.h"
#include "game/core/next_index.h"
#include "game/data/analytics_service.h"
#include "game/data/player_data.h"
#include "game/data/publisher_service.h"
#include "game/data/remote_variables.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

void SettingsBar::Report(const std::string& _eventName) {
  Data::PublisherService::Event(_eventName, Core::NextIndex(Managers::GameManager::SavedLevelIndex()));
  Data::AnalyticsService::LogEvent(_eventName);
}

// Takes the haptic default from the remote configuration, once both it and the saved data are
// ready. A choice the player has made wins, since OnClickBtnHaptic sets m_IsHapticChosen.
void SettingsBar::OnStart() {
  const Managers::GameManager* manager = Managers::GameManager::Instance();
  Data::PlayerData* data = Data::PlayerData::Instance();
  const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
  if (manager != nullptr && manager->IsDataLoaded() && data != nullptr && remote != nullptr && remote->m_IsReady &&
      !data->m_Data.m_Settings.m_IsHapticChosen)
    data->m_Data.m_Settings.m_IsHapticOn = remote->m_Parameters.m_isActiveAndroidHaptic;
}

void SettingsBar::OnFixedUpdate() {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  if (data == nullptr) return;
  const auto& settings = data->m_Data.m_Settings;
  if (Engine::SceneObject* icon = m_HapticDisableIcon.Get()) icon->SetActive(!settings.m_IsHapticOn);
  if (Engine::SceneObject* icon = m_SoundDisableIcon.Get()) icon->SetActive(!settings.m_IsSoundOn);
  Engine::AudioService::Of(GetWorld()).SetMasterVolume(settings.m_IsSoundOn ? 1.0F : 0.0F);
}

// Shown keeps its old value until the last line, so a tap on an open panel reports
// "btn_settingsoff_tapped" and plays the hide feedback. Flipping it earlier would swap both.
void SettingsBar::OnClickBtn() {
  Report(Shown ? "btn_settingsoff_tapped" : "btn_settingson_tapped");
  Engine::FeedbackSequence* feedback = Shown ? m_HideFeedback.Get() : m_ShowFeedback.Get();
  if (feedback != nullptr) feedback->Play();
  Shown = !Shown;
}

void SettingsBar::Close() {
  // Keeps the hide feedback from playing again on a closed panel.
  if (!Shown) return;
  if (Engine::FeedbackSequence* feedback = m_HideFeedback.Get()) feedback->Play();
  Shown = false;
}

void SettingsBar::OnClickBtnHaptic() {
  Data::PlayerData* data = Data::PlayerData::Instance();
  if (data == nullptr) return;
  bool& on = data->m_Data.m_Settings.m_IsHapticOn;
  on = !on;
  data->m_Data.m_Settings.m_IsHapticChosen = true;
  // The flag is a reference already flipped above, so the event names the new state.
  Report(on ? "btn_hapticon_tapped" : "btn_hapticoff_tapped");
}

void SettingsBar::OnClickBtnSound() {
  Data::PlayerData* data = Data::PlayerData::Instance();
  if (data == nullptr) return;
  bool& on = data->m_Data.m_Settings.m_IsSoundOn;
  on = !on;
  Report(on ? "btn_soundon_tapped" : "btn_soundoff_tapped");
}

}  // namespace Zarvo::UI

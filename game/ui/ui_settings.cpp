/*
 * Fills two settings assets from JSON, picks the sound that stands in for a haptic impulse, and
 * registers asset types by name. Each Read pairs a key with the member it fills and leaves the
 * conversion to the reader.
 */
#include "game/ui/ui_settings.h"

#include "engine/core/asset.h"
#include "engine/core/asset_reader.h"
#include "game/effects/haptic_settings.h"
#include "game/ui/rank_ladder_settings.h"
#include "game/ui/tutorial_steps.h"
#include "game/ui/ui_asset_types.h"

namespace Zarvo::UI {

// The keys are plain strings, separate from the member names: renaming a member leaves existing
// files readable, while changing a key cuts them off from it.
void UISettings::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_ButtonBox", m_ButtonBox);
  _reader.Field(_json, "m_ButtonCircle", m_ButtonCircle);
  _reader.Field(_json, "m_CurrencyBar", m_CurrencyBar);
  _reader.Field(_json, "m_StaticLevelBar", m_StaticLevelBar);
  _reader.Field(_json, "m_SettingsBar", m_SettingsBar);
  _reader.Field(_json, "m_Tutorial", m_Tutorial);
}

void HapticSettings::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_EditorSoundActive", m_EditorSoundActive);
  _reader.Field(_json, "m_SelectionSound", m_SelectionSound);
  _reader.Field(_json, "m_HeavySound", m_HeavySound);
  _reader.Field(_json, "m_MediumSound", m_MediumSound);
  _reader.Field(_json, "m_LightSound", m_LightSound);
  _reader.Field(_json, "m_RigidSound", m_RigidSound);
  _reader.Field(_json, "m_SoftSound", m_SoftSound);
  _reader.Field(_json, "m_SuccessSound", m_SuccessSound);
  _reader.Field(_json, "m_WarningSound", m_WarningSound);
  _reader.Field(_json, "m_FailSound", m_FailSound);
}

// Returns a pointer to the asset's own string, not a copy, so it must not outlive the asset.
const std::string* HapticSettings::PreviewClip(Engine::Haptics::Impulse _impulse) const {
  using Impulse = Engine::Haptics::Impulse;
  switch (_impulse) {
    case Impulse::Warning: return &m_WarningSound;
    case Impulse::Success: return &m_SuccessSound;
    case Impulse::Failure: return &m_FailSound;
    case Impulse::Light: return &m_LightSound;
    case Impulse::Medium: return &m_MediumSound;
    case Impulse::Heavy: return &m_HeavySound;
    // An impulse without a case has no clip, so callers must check for null.
    default: return nullptr;
  }
}

// The strings do not follow a class when it is renamed.
void RegisterAssetTypes() {
  Engine::AssetTypes::Register<UISettings>("UISettings");
  Engine::AssetTypes::Register<HapticSettings>("HapticSettings");
  Engine::AssetTypes::Register<RankLadderSettings>("RankLadderSettings");
  Engine::AssetTypes::Register<ChanceMeterSettings>("ChanceMeterSettings");
  Engine::AssetTypes::Register<TutorialSteps>("TutorialSteps");
}

}  // namespace Zarvo::UI

#include "game/ui/ui_settings.h"

#include "engine/core/asset.h"
#include "game/ui/haptic_settings.h"
#include "game/ui/ui_asset_types.h"

namespace Zarvo::UI {

namespace {
void ReadString(const Engine::Json& _json, const char* _key, std::string& _out) {
  if (auto it = _json.find(_key); it != _json.end() && it->is_string()) _out = it->get<std::string>();
}
void ReadBool(const Engine::Json& _json, const char* _key, bool& _out) {
  if (auto it = _json.find(_key); it != _json.end() && it->is_boolean()) _out = it->get<bool>();
}
}  // namespace

void UISettings::Read(const Engine::Json& _json, Engine::AssetReader& /*_reader*/) {
  ReadString(_json, "m_ButtonBox", m_ButtonBox);
  ReadString(_json, "m_ButtonCircle", m_ButtonCircle);
  ReadString(_json, "m_CurrencyBar", m_CurrencyBar);
  ReadString(_json, "m_StaticLevelBar", m_StaticLevelBar);
  ReadString(_json, "m_SettingsBar", m_SettingsBar);
  ReadString(_json, "m_Tutorial", m_Tutorial);
}

void HapticSettings::Read(const Engine::Json& _json, Engine::AssetReader& /*_reader*/) {
  ReadBool(_json, "m_EditorSoundActive", m_EditorSoundActive);
  ReadString(_json, "m_SelectionSound", m_SelectionSound);
  ReadString(_json, "m_HeavySound", m_HeavySound);
  ReadString(_json, "m_MediumSound", m_MediumSound);
  ReadString(_json, "m_LightSound", m_LightSound);
  ReadString(_json, "m_RigidSound", m_RigidSound);
  ReadString(_json, "m_SoftSound", m_SoftSound);
  ReadString(_json, "m_SuccessSound", m_SuccessSound);
  ReadString(_json, "m_WarningSound", m_WarningSound);
  ReadString(_json, "m_FailSound", m_FailSound);
}

const std::string* HapticSettings::PreviewClip(Engine::Haptics::Impulse _impulse) const {
  using Impulse = Engine::Haptics::Impulse;
  switch (_impulse) {
    case Impulse::Warning: return &m_WarningSound;
    case Impulse::Success: return &m_SuccessSound;
    case Impulse::Failure: return &m_FailSound;
    case Impulse::Light: return &m_LightSound;
    case Impulse::Medium: return &m_MediumSound;
    case Impulse::Heavy: return &m_HeavySound;
    default: return nullptr;
  }
}

void RegisterAssetTypes() {
  Engine::AssetTypes::Register<UISettings>("UISettings");
  Engine::AssetTypes::Register<HapticSettings>("HapticSettings");
}

}  // namespace Zarvo::UI

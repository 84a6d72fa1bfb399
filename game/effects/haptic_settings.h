#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/haptics/haptics.h"
#include "game/core/singleton_asset.h"

namespace Engine {
class AudioClip;
class World;
}  // namespace Engine

namespace Zarvo::UI {

// An audible preview of each haptic kind, for the editor (clip names of the sound bank). Nothing is
// played on a device.
class HapticSettings : public Core::Utilities::SingletonAsset<HapticSettings> {
 public:
  bool m_EditorSoundActive = false;
  std::string m_SelectionSound;
  std::string m_HeavySound;
  std::string m_MediumSound;
  std::string m_LightSound;
  std::string m_RigidSound;
  std::string m_SoftSound;
  std::string m_SuccessSound;
  std::string m_WarningSound;
  std::string m_FailSound;

  // The preview clip name of an impulse: Warning, Success, Failure, Light, Medium and Heavy have one.
  const std::string* PreviewClip(Engine::Haptics::Impulse _impulse) const;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::UI

#pragma once

#include <string>

#include "engine/core/asset.h"
#include "game/core/singleton_asset.h"

namespace Zarvo::UI {

// The templates an interface is built from in the editor, by name. Nothing reads them at run time.
class UISettings : public Core::Utilities::SingletonAsset<UISettings> {
 public:
  std::string m_ButtonBox;
  std::string m_ButtonCircle;
  std::string m_CurrencyBar;
  std::string m_StaticLevelBar;
  std::string m_SettingsBar;
  std::string m_Tutorial;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::UI

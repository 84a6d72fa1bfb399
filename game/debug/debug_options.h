#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/debug/option_registry.h"
#include "game/data/callback_list.h"

namespace Engine {
class World;
}

namespace Zarvo::Game {

// The testers' options: jump to a level, set the coins, reset or save the player data, and tune
// the level's light, fog and sky live. Each getter returns the last value set here (the defaults
// until then), not the live scene value; nothing else in the game reads them.
//
// A setter applies its effect to the current world, stores the value, writes one log line with
// the option's display name and the value, then notifies onPropertyChanged (so a listener reads the
// new value). A colour that does not parse, or a light or fog change without a loaded level, keeps
// everything as it was and logs one warning.
class DebugOptions {
 public:
  static constexpr const char* kTitle = "DebugOptions";

  // The one options object of the process.
  static DebugOptions& Current();

  int GetCurrentLevel() const { return m_CurrentLevel; }
  void SetCurrentLevel(int _level);
  std::uint32_t GetCoinAmount() const { return m_CoinAmount; }
  void SetCoinAmount(std::uint32_t _amount);

  const std::string& GetLightColor() const { return m_LightColor; }
  void SetLightColor(const std::string& _hex);
  float GetLightIntensity() const { return m_LightIntensity; }
  void SetLightIntensity(float _intensity);
  const std::string& GetAmbientLight() const { return m_AmbientLight; }
  void SetAmbientLight(const std::string& _hex);

  bool GetFogActive() const { return m_FogActive; }
  void SetFogActive(bool _active);
  const std::string& GetFogColor() const { return m_FogColor; }
  void SetFogColor(const std::string& _hex);
  float GetFogStart() const { return m_FogStart; }
  void SetFogStart(float _distance);
  float GetFogEnd() const { return m_FogEnd; }
  void SetFogEnd(float _distance);

  bool GetVeticalFogActive() const { return m_VeticalFogActive; }
  void SetVeticalFogActive(bool _active);
  const std::string& GetVerticalFogColor() const { return m_VerticalFogColor; }
  void SetVerticalFogColor(const std::string& _hex);
  float GetVerticalFogDensity() const { return m_VerticalFogDensity; }
  void SetVerticalFogDensity(float _density);
  float GetVerticalFogPosY() const { return m_VerticalFogPosY; }
  void SetVerticalFogPosY(float _height);

  const std::string& GetSkyBoxColor_1() const { return m_SkyBoxColor_1; }
  void SetSkyBoxColor_1(const std::string& _hex);
  const std::string& GetSkyBoxColor_2() const { return m_SkyBoxColor_2; }
  void SetSkyBoxColor_2(const std::string& _hex);
  float GetSkyBoxIntensity() const { return m_SkyBoxIntensity; }
  void SetSkyBoxIntensity(float _intensity);
  float GetSkyBoxSaturation() const { return m_SkyBoxSaturation; }
  void SetSkyBoxSaturation(float _saturation);

  // Stores level index CurrentLevel - 1, saves and restarts from "LoaderScene".
  void LoadLevel();
  // A fresh save written at once, then the same restart, so the old board is never saved back.
  void ResetPlayerData();
  void SavePlayerData();

  // (options object, display name) after every change.
  Data::CallbackList<DebugOptions&, const std::string&> onPropertyChanged;

  // The options and actions as the panel lists them, bound to this object.
  std::shared_ptr<Engine::OptionSet> MakeOptionSet();
  // Adds Current to the world's panel registry (once per world).
  static void Register(Engine::World& _world);

  // "RRGGBB" to a colour; false when the text is not six hexadecimal digits.
  static bool ParseColor(const std::string& _hex, glm::vec4& _color);

 private:
  template <class T>
  void Changed(T& _field, T _value, const char* _displayName);
  // The parsed colour, or nothing (with one warning) when the text is not a colour.
  bool ColorOrWarn(const std::string& _hex, const char* _displayName, glm::vec4& _color) const;
  // The level is loaded; otherwise one warning and false.
  bool LevelOrWarn(const char* _displayName) const;

  int m_CurrentLevel = 1;
  std::uint32_t m_CoinAmount = 0;
  std::string m_LightColor = "FFF4D6";
  float m_LightIntensity = 1.0F;
  std::string m_AmbientLight = "C8C8C8";
  bool m_FogActive = true;
  std::string m_FogColor = "27A4F2";
  float m_FogStart = 30.0F;
  float m_FogEnd = 70.0F;
  bool m_VeticalFogActive = true;
  std::string m_VerticalFogColor = "27A4F2";
  float m_VerticalFogDensity = 0.05F;
  float m_VerticalFogPosY = 0.0F;
  std::string m_SkyBoxColor_1 = "27A4F2";
  std::string m_SkyBoxColor_2 = "27A4F2";
  float m_SkyBoxIntensity = 1.0F;
  float m_SkyBoxSaturation = 1.0F;
};

}  // namespace Zarvo::Game

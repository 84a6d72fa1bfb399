/*
 * Lets testers change the running game from a panel of options. The light, fog and sky setters
 * first check that a level is there, then write into the current world's render settings and
 * finish in Changed(), which keeps the panel's own copy of the value. MakeOptionSet() wraps the
 * getters, setters and actions in callables of one common shape, and Register() hands that set to
 * a world's registry. The actions go through the player data and performance singletons and only
 * warn when those are absent.
 */
#include "game/debug/debug_options.h"

#include <functional>
#include <sstream>

#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "game/core/level_kind.h"
#include "game/core/logger.h"
#include "game/data/player_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/performance_manager.h"
#include "game/flow/scene_names.h"

namespace Zarvo::Game {

namespace {

constexpr const char* kTag = "DebugOptions";

// The two plain overloads win over the template for strings and bools, so a bool is logged as a
// word and not as the 1 or 0 a stream prints by default.
std::string Show(const std::string& _value) { return _value; }
std::string Show(bool _value) { return _value ? "true" : "false"; }
template <class T>
std::string Show(T _value) {
  // Default stream formatting keeps six significant digits and drops trailing zeros: 30.0F is
  // logged as "30".
  std::ostringstream out;
  out << _value;
  return out.str();
}

// The render settings of the running world; null outside one.
Engine::RenderSettings* Look() {
  Engine::World* world = Engine::World::Current();
  return world != nullptr ? &Engine::RenderSettings::Of(*world) : nullptr;
}

}  // namespace

// Built on the first call and kept until the process ends, so the values outlast a change of world
// and the callables of MakeOptionSet() can hold a plain pointer to it.
DebugOptions& DebugOptions::Current() {
  static DebugOptions current;
  return current;
}

bool DebugOptions::ParseColor(const std::string& _hex, glm::vec4& _color) {
  float rgb[3] = {0.0F, 0.0F, 0.0F};
  // The options hold bare digits while the parser is given the form with a hash: "27A4F2" goes in
  // as "#27A4F2". _color is written only after a successful parse, with full alpha.
  if (!Managers::LevelManager::ParseHtmlColor("#" + _hex, rgb)) return false;
  _color = {rgb[0], rgb[1], rgb[2], 1.0F};
  return true;
}

// T is deduced from both the field and the value, so the two must have exactly the same type. The
// value is taken as a copy, which keeps a call valid even when the caller passes the reference a
// getter returned.
template <class T>
void DebugOptions::Changed(T& _field, T _value, const char* _displayName) {
  _field = _value;
  Core::Logger::Log(kTag, std::string(_displayName) + ": " + Show(_value));
  onPropertyChanged.Invoke(*this, _displayName);
}

bool DebugOptions::ColorOrWarn(const std::string& _hex, const char* _displayName, glm::vec4& _color) const {
  if (ParseColor(_hex, _color)) return true;
  Core::Logger::LogWarning(kTag, std::string(_displayName) + ": \"" + _hex + "\" is not a colour (RRGGBB); kept the current one");
  return false;
}

// Either a level manager or a LevelKind object in the current world counts as a level. The render
// settings are required as well, which is why the setters can use Look() without a null check once
// this has returned true.
bool DebugOptions::LevelOrWarn(const char* _displayName) const {
  const Engine::World* world = Engine::World::Current();
  const bool level = Managers::LevelManager::Instance() != nullptr ||
                     (world != nullptr && world->FindFirstOfType<Core::LevelKind>() != nullptr);
  if (level && Look() != nullptr) return true;
  Core::Logger::LogWarning(kTag, std::string(_displayName) + ": no level is loaded; nothing changed");
  return false;
}

// Only records the number. No level is loaded until LoadLevel() reads it, and the limits set in
// MakeOptionSet() are not checked again here.
void DebugOptions::SetCurrentLevel(int _level) { Changed(m_CurrentLevel, _level, "Current Level"); }

void DebugOptions::SetCoinAmount(std::uint32_t _amount) {
  // The balance is set outright, not earned or spent: no transaction is reported.
  if (auto* data = Data::PlayerData::Instance()) data->m_Data.m_Currencies.m_Coin.m_Value = _amount;
  // Reached without player data too: the option then still takes the amount and announces it,
  // though no balance has changed.
  Changed(m_CoinAmount, _amount, "Coin Amount");
}

void DebugOptions::SetLightColor(const std::string& _hex) {
  glm::vec4 color;
  // The level is checked first and the condition stops at the first failure, so a bad colour
  // outside a level gives one warning, not two. The colour is read only after both checks have
  // passed.
  if (!LevelOrWarn("Light Color") || !ColorOrWarn(_hex, "Light Color", color)) return;
  Look()->m_LightColor = color;
  Changed(m_LightColor, _hex, "Light Color");
}

void DebugOptions::SetLightIntensity(float _intensity) {
  if (!LevelOrWarn("Light Intensity")) return;
  Look()->m_LightIntensity = _intensity;
  Changed(m_LightIntensity, _intensity, "Light Intensity");
}

void DebugOptions::SetAmbientLight(const std::string& _hex) {
  glm::vec4 color;
  if (!LevelOrWarn("Ambient Light Color") || !ColorOrWarn(_hex, "Ambient Light Color", color)) return;
  Look()->m_AmbientColor = color;
  Changed(m_AmbientLight, _hex, "Ambient Light Color");
}

void DebugOptions::SetFogActive(bool _active) {
  if (!LevelOrWarn("Fog Active")) return;
  // Stored below as m_FogActive too, which the other distance fog setters copy back into the
  // scene.
  Look()->m_Fog = _active;
  Changed(m_FogActive, _active, "Fog Active");
}

void DebugOptions::SetFogColor(const std::string& _hex) {
  glm::vec4 color;
  if (!LevelOrWarn("Fog Color") || !ColorOrWarn(_hex, "Fog Color", color)) return;
  Look()->m_FogColor = color;
  // Puts the panel's own switch in force, whatever the scene had. As m_FogActive starts as true,
  // editing the colour in a level whose fog is off turns the fog on, unless Fog Active was set to
  // false before.
  Look()->m_Fog = m_FogActive;
  Changed(m_FogColor, _hex, "Fog Color");
}

void DebugOptions::SetFogStart(float _distance) {
  if (!LevelOrWarn("Fog Start")) return;
  Look()->m_FogStartDistance = _distance;
  Look()->m_Fog = m_FogActive;
  Changed(m_FogStart, _distance, "Fog Start");
}

void DebugOptions::SetFogEnd(float _distance) {
  if (!LevelOrWarn("Fog End")) return;
  Look()->m_FogEndDistance = _distance;
  Look()->m_Fog = m_FogActive;
  Changed(m_FogEnd, _distance, "Fog End");
}

void DebugOptions::SetVeticalFogActive(bool _active) {
  if (!LevelOrWarn("Vertical Fog Active")) return;
  // The height band has its own switch, independent of m_Fog, so either fog can be shown without
  // the other.
  Look()->m_FogBand.m_Enabled = _active;
  Changed(m_VeticalFogActive, _active, "Vertical Fog Active");
}

void DebugOptions::SetVerticalFogColor(const std::string& _hex) {
  glm::vec4 color;
  if (!LevelOrWarn("Vertical Fog Color") || !ColorOrWarn(_hex, "Vertical Fog Color", color)) return;
  Look()->m_FogBand.m_Color = color;
  // Same rule as for the distance fog, but following m_VeticalFogActive: a change to the band's
  // colour, density or height also applies the stored switch.
  Look()->m_FogBand.m_Enabled = m_VeticalFogActive;
  Changed(m_VerticalFogColor, _hex, "Vertical Fog Color");
}

void DebugOptions::SetVerticalFogDensity(float _density) {
  if (!LevelOrWarn("Vertical Fog Density")) return;
  Look()->m_FogBand.m_Density = _density;
  Look()->m_FogBand.m_Enabled = m_VeticalFogActive;
  Changed(m_VerticalFogDensity, _density, "Vertical Fog Density");
}

void DebugOptions::SetVerticalFogPosY(float _height) {
  if (!LevelOrWarn("Vertical Fog Position")) return;
  Look()->m_FogBand.m_Height = _height;
  Look()->m_FogBand.m_Enabled = m_VeticalFogActive;
  Changed(m_VerticalFogPosY, _height, "Vertical Fog Position");
}

void DebugOptions::SetSkyBoxColor_1(const std::string& _hex) {
  glm::vec4 color;
  if (!LevelOrWarn("Skybox Color 1") || !ColorOrWarn(_hex, "Skybox Color 1", color)) return;
  Look()->m_Sky.m_TopColor = color;
  // The panel has no on/off option for the sky, so each of the four sky setters enables it to make
  // the change take effect. None of them turns it off again.
  Look()->m_Sky.m_Enabled = true;
  Changed(m_SkyBoxColor_1, _hex, "Skybox Color 1");
}

void DebugOptions::SetSkyBoxColor_2(const std::string& _hex) {
  glm::vec4 color;
  if (!LevelOrWarn("Skybox Color 2") || !ColorOrWarn(_hex, "Skybox Color 2", color)) return;
  Look()->m_Sky.m_BottomColor = color;
  Look()->m_Sky.m_Enabled = true;
  Changed(m_SkyBoxColor_2, _hex, "Skybox Color 2");
}

void DebugOptions::SetSkyBoxIntensity(float _intensity) {
  if (!LevelOrWarn("Skybox Intensity")) return;
  Look()->m_Sky.m_Intensity = _intensity;
  Look()->m_Sky.m_Enabled = true;
  Changed(m_SkyBoxIntensity, _intensity, "Skybox Intensity");
}

void DebugOptions::SetSkyBoxSaturation(float _saturation) {
  if (!LevelOrWarn("Skybox Saturation")) return;
  Look()->m_Sky.m_Saturation = _saturation;
  Look()->m_Sky.m_Enabled = true;
  Changed(m_SkyBoxSaturation, _saturation, "Skybox Saturation");
}

void DebugOptions::LoadLevel() {
  auto* performance = Managers::PerformanceManager::Instance();
  if (performance == nullptr) {
    Core::Logger::LogWarning(kTag, "Load Level: the game is not running");
    return;
  }
  // The one-based number is handed over unchanged: with Current Level at 5 the call is
  // LoadLevel(5).
  performance->LoadLevel(m_CurrentLevel);
}

void DebugOptions::ResetPlayerData() {
  auto* data = Data::PlayerData::Instance();
  Engine::World* world = Engine::World::Current();
  // Both are checked before anything is touched, because a reset without a world would wipe the
  // data and then have no scenes to restart.
  if (data == nullptr || world == nullptr) {
    Core::Logger::LogWarning(kTag, "Reset Player Data: the game is not running");
    return;
  }
  data->ResetData();
  Core::Logger::Log(kTag, "Reset Player Data: a fresh save; restarting");
  world->GetScenes().LoadAlone(SceneNames::Loader);
}

void DebugOptions::SavePlayerData() {
  auto* data = Data::PlayerData::Instance();
  if (data == nullptr) {
    Core::Logger::LogWarning(kTag, "Save Player Data: the game is not running");
    return;
  }
  data->SaveData();
}

// Each call builds a new set. Its callables capture this object by raw pointer, so the object must
// outlive every holder of the set.
std::shared_ptr<Engine::OptionSet> DebugOptions::MakeOptionSet() {
  using Type = Engine::Option::Type;
  using Value = Engine::Option::Value;
  auto set = std::make_shared<Engine::OptionSet>();
  set->m_Title = kTitle;
  auto add = [&](const char* _name, const char* _category, Type _type, double _step, auto _get, auto _set) {
    Engine::Option option;
    option.m_Name = _name;
    option.m_Category = _category;
    option.m_Type = _type;
    option.m_Step = _step;
    // The getter's result must already have one of the types Value can hold, hence the casts to
    // int64 and double in the getters below.
    option.m_Get = [this, _get] { return Value(std::invoke(_get, this)); };
    option.m_Set = [this, _set](const Value& _value) { std::invoke(_set, this, _value); };
    set->m_Options.push_back(std::move(option));
  };
  // The registry hands over checked values: whole numbers as int64, others as double.
  const auto text = [](void (DebugOptions::*_setter)(const std::string&)) {
    // std::get throws when the value holds another type, so the wrapper chosen for an option must
    // match its Type: text with Text, real with Float, flag with Bool.
    return [_setter](DebugOptions* _self, const Value& _v) { (_self->*_setter)(std::get<std::string>(_v)); };
  };
  const auto real = [](void (DebugOptions::*_setter)(float)) {
    return [_setter](DebugOptions* _self, const Value& _v) { (_self->*_setter)(static_cast<float>(std::get<double>(_v))); };
  };
  const auto flag = [](void (DebugOptions::*_setter)(bool)) {
    return [_setter](DebugOptions* _self, const Value& _v) { (_self->*_setter)(std::get<bool>(_v)); };
  };
  const auto getText = [](const std::string& (DebugOptions::*_getter)() const) {
    return [_getter](const DebugOptions* _self) { return std::string((_self->*_getter)()); };
  };
  const auto getReal = [](float (DebugOptions::*_getter)() const) {
    // Widening keeps the float's rounding: a density of 0.05F reaches the panel as about
    // 0.0500000007.
    return [_getter](const DebugOptions* _self) { return static_cast<double>((_self->*_getter)()); };
  };
  const auto getFlag = [](bool (DebugOptions::*_getter)() const) {
    return [_getter](const DebugOptions* _self) { return (_self->*_getter)(); };
  };

  add("Current Level", "Game Settings", Type::Int, 1.0,
      [](const DebugOptions* _self) { return static_cast<std::int64_t>(_self->GetCurrentLevel()); },
      [](DebugOptions* _self, const Value& _v) { _self->SetCurrentLevel(static_cast<int>(std::get<std::int64_t>(_v))); });
  // back() is the option just added, so these three lines must stay directly behind the Current
  // Level entry. They limit it to 1 through 1000, which rules out zero and negative levels.
  set->m_Options.back().m_HasRange = true;
  set->m_Options.back().m_Min = 1.0;
  set->m_Options.back().m_Max = 1000.0;
  add("Coin Amount", "Game Settings", Type::UInt32, 10000.0,
      [](const DebugOptions* _self) { return static_cast<std::int64_t>(_self->GetCoinAmount()); },
      [](DebugOptions* _self, const Value& _v) {
        // An int64 holds the whole unsigned 32-bit range, up to 4294967295, so the amount survives
        // the trip in both directions.
        _self->SetCoinAmount(static_cast<std::uint32_t>(std::get<std::int64_t>(_v)));
      });
  add("Light Color", "Light Settings", Type::Text, 0.0, getText(&DebugOptions::GetLightColor), text(&DebugOptions::SetLightColor));
  add("Light Intensity", "Light Settings", Type::Float, 0.1, getReal(&DebugOptions::GetLightIntensity),
      real(&DebugOptions::SetLightIntensity));
  add("Ambient Light Color", "Light Settings", Type::Text, 0.0, getText(&DebugOptions::GetAmbientLight),
      text(&DebugOptions::SetAmbientLight));
  add("Fog Active", "Fog Settings", Type::Bool, 0.0, getFlag(&DebugOptions::GetFogActive), flag(&DebugOptions::SetFogActive));
  add("Fog Color", "Fog Settings", Type::Text, 0.0, getText(&DebugOptions::GetFogColor), text(&DebugOptions::SetFogColor));
  add("Fog Start", "Fog Settings", Type::Float, 5.0, getReal(&DebugOptions::GetFogStart), real(&DebugOptions::SetFogStart));
  add("Fog End", "Fog Settings", Type::Float, 5.0, getReal(&DebugOptions::GetFogEnd), real(&DebugOptions::SetFogEnd));
  add("Vertical Fog Active", "Vertical Fog Settings", Type::Bool, 0.0, getFlag(&DebugOptions::GetVeticalFogActive),
      flag(&DebugOptions::SetVeticalFogActive));
  add("Vertical Fog Color", "Vertical Fog Settings", Type::Text, 0.0, getText(&DebugOptions::GetVerticalFogColor),
      text(&DebugOptions::SetVerticalFogColor));
  // The step is a tenth of the default density of 0.05, much finer than the 5 units used for the
  // fog distances.
  add("Vertical Fog Density", "Vertical Fog Settings", Type::Float, 0.005, getReal(&DebugOptions::GetVerticalFogDensity),
      real(&DebugOptions::SetVerticalFogDensity));
  add("Vertical Fog Position", "Vertical Fog Settings", Type::Float, 0.1, getReal(&DebugOptions::GetVerticalFogPosY),
      real(&DebugOptions::SetVerticalFogPosY));
  add("Skybox Color 1", "SkyBox Settings", Type::Text, 0.0, getText(&DebugOptions::GetSkyBoxColor_1),
      text(&DebugOptions::SetSkyBoxColor_1));
  add("Skybox Color 2", "SkyBox Settings", Type::Text, 0.0, getText(&DebugOptions::GetSkyBoxColor_2),
      text(&DebugOptions::SetSkyBoxColor_2));
  add("Skybox Intensity", "SkyBox Settings", Type::Float, 0.05, getReal(&DebugOptions::GetSkyBoxIntensity),
      real(&DebugOptions::SetSkyBoxIntensity));
  add("Skybox Saturation", "SkyBox Settings", Type::Float, 0.05, getReal(&DebugOptions::GetSkyBoxSaturation),
      real(&DebugOptions::SetSkyBoxSaturation));

  set->m_Actions.push_back({"LoadLevel", "Game Settings", [this] { LoadLevel(); }});
  set->m_Actions.push_back({"ResetPlayerData", "Game Settings", [this] { ResetPlayerData(); }});
  set->m_Actions.push_back({"SavePlayerData", "Game Settings", [this] { SavePlayerData(); }});
  return set;
}

void DebugOptions::Register(Engine::World& _world) {
  Engine::OptionRegistry& registry = Engine::OptionRegistry::Of(_world);
  // The title serves as the identity of the set: a world that already lists one called kTitle is
  // left alone, so repeated calls add no duplicates. Sets in different worlds are all bound to the
  // same Current() object and show the same values.
  for (const auto& set : registry.Sets())
    if (set->m_Title == kTitle) return;
  registry.Add(Current().MakeOptionSet());
}

}  // namespace Zarvo::Game

/*
 * Holds the remote configuration as one asset, whose authored values are both the offer to the
 * publisher's service and the fallback for its answers. Initialize writes the sections as text,
 * stores the answers in m_OutPuts and loads them back over the same members, so a second run
 * offers the results of the first. Two checks that need more than one section's text follow: level
 * names against the world's scenes, and the loop level against the final level list.
 */
#include "game/data/remote_variables.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/core/asset_reader.h"
#include "engine/core/record.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/data/publisher_service.h"
#include "game/data/remote_section.h"

namespace Zarvo::Data {

namespace {

constexpr const auto& kSectionKeys = RemoteVariables::SectionKeys;

// Shared by every asset, so that a new asset never repeats a version an old one handed out.
std::atomic<std::uint64_t> g_IncrementalListVersions{0};

}  // namespace

// Points into the asset itself: Initialize assigns to m_Parameters in place, so the pointer then
// shows the new values, but it must not outlive the asset.
Remote::Parameters* RemoteVariables::FindParameters() {
  auto* remote = Instance();
  return remote ? &remote->m_Parameters : nullptr;
}

const Remote::Parameters& RemoteVariables::ParametersOrDefaults() {
  // Lives until the program ends, so the reference stays valid; one kept from before the asset
  // existed goes on showing defaults.
  static const Remote::Parameters kDefaults;
  const auto* parameters = FindParameters();
  return parameters ? *parameters : kDefaults;
}

RemoteVariables::RemoteVariables() {
  // Every key needs its entry from the start, because SetOutput only fills existing ones and
  // ignores other keys.
  for (const char* key : kSectionKeys) m_OutPuts.push_back({key, ""});
  IncrementalListChanged();
}

void RemoteVariables::IncrementalListChanged() {
  // fetch_add gives the old value, so the first version is 1 and 0 stays free for "nothing read
  // yet". Relaxed order is enough, as only the number's uniqueness matters.
  m_IncrementalListVersion = g_IncrementalListVersions.fetch_add(1, std::memory_order_relaxed) + 1;
}

void RemoteVariables::Initialize() {
  m_IsReady = false;
  JsonToData();
}

void RemoteVariables::DataToJson() {
  using Engine::Records::ToText;
  // Every offered text is taken before the first question, as the service may answer from them.
  const std::array<std::string, kSectionKeys.size()> offered = {
      ToText(m_Parameters),       ToText(m_IncrementalData), ToText(m_LevelOrderData),
      ToText(m_BoostRemoteData),  ToText(m_SlotRemoteData),  ToText(m_ColumnMultiplierRemoteDatas),
      ToText(m_DuelAIRemoteDatas)};
  // Texts and keys are paired by position alone. Too many texts do not compile, but a missing one
  // becomes an empty string and a swapped one goes out under another section's key.
  for (std::size_t i = 0; i < kSectionKeys.size(); ++i)
    SetOutput(kSectionKeys[i], PublisherService::Get(kSectionKeys[i], offered[i]));
}

void RemoteVariables::JsonToData() {
  using Remote::RemoteSection;
  // The answers must be stored before the first GetOutPut, which would otherwise return the empty
  // text set by the constructor.
  DataToJson();
  m_Parameters = RemoteSection::Load(ParametersKey, GetOutPut(ParametersKey), m_Parameters);
  m_IncrementalData = RemoteSection::Load(IncrementalKey, GetOutPut(IncrementalKey), m_IncrementalData);
  IncrementalListChanged();
  // Copied because the next line overwrites the member, and CheckLevelNames may need to put these
  // names back.
  const std::vector<std::string> authoredLevels = m_LevelOrderData.m_LevelList;
  m_LevelOrderData = RemoteSection::Load(LevelOrderKey, GetOutPut(LevelOrderKey), m_LevelOrderData);
  CheckLevelNames(authoredLevels);
  m_BoostRemoteData = RemoteSection::Load(BoostKey, GetOutPut(BoostKey), m_BoostRemoteData);
  m_SlotRemoteData = RemoteSection::Load(SlotKey, GetOutPut(SlotKey), m_SlotRemoteData);
  m_ColumnMultiplierRemoteDatas =
      RemoteSection::Load(ColumnMultiplierKey, GetOutPut(ColumnMultiplierKey), m_ColumnMultiplierRemoteDatas);
  m_DuelAIRemoteDatas = RemoteSection::Load(DuelAIKey, GetOutPut(DuelAIKey), m_DuelAIRemoteDatas);
  // Runs after CheckLevelNames, since the range depends on the length of the list finally used.
  CheckStartLoopLevel();
  m_IsReady = true;
}

void RemoteVariables::CheckLevelNames(const std::vector<std::string>& _authored) {
  Engine::World* world = Engine::World::Current();
  if (world == nullptr) return;
  const Engine::SceneManager& scenes = world->GetScenes();
  const auto anyKnown = [&](const std::vector<std::string>& _names) {
    // One known name is enough to keep the whole list, unknown names included.
    return std::any_of(_names.begin(), _names.end(), [&](const std::string& _name) { return scenes.IsRegistered(_name); });
  };
  // Without a known authored name there is nothing better to fall back on.
  if (anyKnown(m_LevelOrderData.m_LevelList) || !anyKnown(_authored)) return;
  Remote::RemoteSection::Warn(LevelOrderKey, std::string(LevelOrderKey) +
                                                 ".m_LevelList: no name in the list is a level of the game; using the "
                                                 "authored list");
  m_LevelOrderData.m_LevelList = _authored;
}

void RemoteVariables::CheckStartLoopLevel() {
  const auto count = static_cast<long long>(m_LevelOrderData.m_LevelList.size());
  const int given = m_Parameters.m_StartLoopLevel;
  // One past the end is allowed: with 5 names 1 to 6 pass, and 7 falls back to the default 3. With
  // a single name the limit is 2, so the fallback is 1.
  if (given >= 1 && given <= count + 1) return;
  const int fallback = Remote::Parameters{}.m_StartLoopLevel;
  // The default fits any list of two levels or more; a shorter one repeats from the first level.
  const int used = fallback <= count + 1 ? fallback : 1;
  Remote::RemoteSection::Warn(ParametersKey, "Parameters.m_StartLoopLevel: " + std::to_string(given) +
                                                 " is outside 1 to " + std::to_string(count + 1) +
                                                 " (the level list has " + std::to_string(count) + " names); using " +
                                                 std::to_string(used));
  m_Parameters.m_StartLoopLevel = used;
}

void RemoteVariables::SetOutput(const std::string& _key, const std::string& _json) {
  for (auto& output : m_OutPuts)
    if (output.m_Key == _key) {
      output.m_OutPut = _json;
      return;
    }
}

std::string RemoteVariables::GetOutPut(const std::string& _key) const {
  for (const auto& output : m_OutPuts)
    if (output.m_Key == _key) return output.m_OutPut;
  // An unknown key looks the same as a section not asked for yet.
  return {};
}

void RemoteVariables::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_Parameters", m_Parameters);
  _reader.Field(_json, "m_IncrementalData", m_IncrementalData);
  // Expanded here too, so the offered section and the fallbacks it gives carry whole ladders.
  Remote::RemoteSection::ExpandFormulas("m_IncrementalData", m_IncrementalData, [&](const std::string& _line) {
    _reader.GetReport().m_Problems.push_back(_line);
  });
  // The constructor's version stood for an empty list; the ladders just read need a new one.
  IncrementalListChanged();
  _reader.Field(_json, "m_LevelOrderData", m_LevelOrderData);
  _reader.Field(_json, "m_SlotRemoteData", m_SlotRemoteData);
  _reader.Field(_json, "m_BoostRemoteData", m_BoostRemoteData);
  _reader.Field(_json, "m_ColumnMultiplierRemoteDatas", m_ColumnMultiplierRemoteDatas);
  _reader.Field(_json, "m_DuelAIRemoteDatas", m_DuelAIRemoteDatas);
}

}  // namespace Zarvo::Data

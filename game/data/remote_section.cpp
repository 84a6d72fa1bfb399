/*
 * Turns section texts from outside into records, falling back on the offered record where a text
 * or an entry cannot be used. Each Load runs the text through Parse and then applies its section's
 * own checks, most of them through ReplaceUnusable, which swaps single entries for offered ones.
 * The list sections start from a new record and rebuild the offered one only when the text is no
 * object; Parameters starts from the offered values. Nothing is kept between calls, and a caller
 * learns of problems only through the log.
 */
#include "game/data/remote_section.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/record.h"
#include "game/core/logger.h"
#include "game/data/parameter_rules.h"

namespace Zarvo::Data::Remote {

namespace {

// The record's fields from the text, or false when the text is not a JSON object.
template <class T>
bool Parse(std::string_view _key, std::string_view _text, T& _out) {
  Engine::Json json;
  std::string error;
  // Valid JSON of another kind, such as [1, 2], leaves the parser's error empty, so it gets its
  // own words. _out is untouched on this path.
  if (!Engine::ParseJson(_text, json, error) || !json.is_object()) {
    if (error.empty()) error = "the section is not a JSON object";
    RemoteSection::Warn(_key, std::string(_key) + ": " + error + "; keeping the offered values");
    return false;
  }
  Engine::Records::Report report;
  report.m_UnknownKeys = true;
  // Fields the text lacks keep what _out held, so the caller chooses the fallback by what it puts
  // there first.
  Engine::Records::Read(json, _out, report);
  for (const std::string& problem : report.m_Problems) RemoteSection::Warn(_key, std::string(_key) + "." + problem);
  return true;
}

// The offered section read back through the same checks (its text is always an object).
template <class T>
T FromOffered(std::string_view _key, const T& _offered) {
  T out;
  Parse(_key, Engine::Records::ToText(_offered), out);
  return out;
}

// Rebuilds the list in its order: a usable entry moves across, an unusable one gives its place to
// the offered match or is dropped. With A, B, C where only B is bad and has no match, A, C remain.
// Entry cannot be deduced from the arguments, so calls name both List and Entry.
template <class List, class Entry, class Same, class Usable>
void ReplaceUnusable(std::string_view _key, const char* _listName, List& _list, const List& _offered, Same _same,
                     Usable _usable, const char* _problem) {
  List kept;
  for (std::size_t i = 0; i < _list.size(); ++i) {
    Entry& entry = _list[i];
    if (_usable(entry)) {
      kept.push_back(std::move(entry));
      continue;
    }
    // The offered entry must pass _usable as well, or one bad entry would replace another.
    auto match = std::find_if(_offered.begin(), _offered.end(),
                              [&](const Entry& _o) { return _same(_o, entry) && _usable(_o); });
    const std::string where = std::string(_key) + "." + _listName + "[" + std::to_string(i) + "]";
    if (match != _offered.end()) {
      RemoteSection::Warn(_key, where + ": " + _problem + "; using the offered entry");
      kept.push_back(*match);
    } else {
      RemoteSection::Warn(_key, where + ": " + _problem + "; the entry is left out");
    }
  }
  _list = std::move(kept);
}

// A level's price is paid and its value read as an amount (a gear level, a percentage of income,
// a speed): a negative one would pay for a purchase or take coins with every turn, a huge one
// make a turn pay past what a balance holds.
bool SaneLevel(const IncrementalIdle::IncrementalValue& _level) {
  // Both ends are included: a free level and a value of exactly 1e9 pass. The cost has no upper
  // limit here.
  return _level.m_Cost >= 0 && std::isfinite(_level.m_Value) && _level.m_Value >= 0.0F &&
         _level.m_Value <= RemoteSection::kMaxLevelValue;
}

}  // namespace

// Works in place and can run again on the same data: a cleared formula is skipped the second time.
// The callback lets Load report to the log and the asset's Read to its own report.
void RemoteSection::ExpandFormulas(std::string_view _where, IncrementalData& _data,
                                   const std::function<void(const std::string&)>& _warn) {
  for (std::size_t i = 0; i < _data.m_List.size(); ++i) {
    IncrementalIdle::IncrementalProperty& property = _data.m_List[i];
    if (!property.m_Formula.IsGiven()) continue;
    const std::string where =
        std::string(_where) + ".m_List[" + std::to_string(i) + "] (" + property.m_Id + ").m_Formula";
    if (const std::string problem = property.m_Formula.Problem(); !problem.empty()) {
      _warn(where + ": " + problem + "; the formula is not used");
    } else {
      // When both are written the formula wins, and the entries in m_Values are overwritten.
      if (!property.m_Values.empty()) _warn(where + ": the ladder is also written out in m_Values; using the formula");
      property.m_Values = property.m_Formula.Expand();
    }
    // Cleared after a failure too, so the same problem is not reported again when the data is
    // offered and loaded later.
    property.m_Formula = {};
  }
}

void RemoteSection::Warn(std::string_view /*_key*/, const std::string& _message) {
  Core::Logger::LogWarning(kLogTag, _message);
}

Parameters RemoteSection::Load(std::string_view _key, std::string_view _text, const Parameters& _offered) {
  // An answer may send only the keys it changes: every other key keeps the offered (authored)
  // value, and so does a key it sends unreadable or out of range, unless the offered one is out too.
  Parameters fallback = _offered;
  // The first pass repairs the offered values without a word, since a warning would blame the text
  // for an authored value. The second pass then has a fallback that went through the same rules.
  ApplyParameterRules(fallback, [](const std::string&) {});
  // Starting from a copy means Parse changes only the keys sent: with an offered m_TargetFrame of
  // 30, a text holding just m_SavePeriod leaves it at 30, and a text that is no object leaves
  // everything.
  Parameters out = fallback;
  Parse(_key, _text, out);
  ApplyParameterRules(out, fallback, [&](const std::string& _line) { Warn(_key, _line); });
  return out;
}

IncrementalData RemoteSection::Load(std::string_view _key, std::string_view _text, const IncrementalData& _offered) {
  IncrementalData out;
  if (!Parse(_key, _text, out)) out = FromOffered(_key, _offered);
  // Must come before the checks: an upgrade written only as a formula has no levels until it is
  // expanded, and would be taken for an empty one.
  ExpandFormulas(_key, out, [&](const std::string& _line) { Warn(_key, _line); });
  using Property = IncrementalIdle::IncrementalProperty;
  ReplaceUnusable<std::vector<Property>, Property>(
      _key, "m_List", out.m_List, _offered.m_List,
      [](const Property& _a, const Property& _b) { return _a.m_Id == _b.m_Id; },
      [](const Property& _p) { return !_p.m_Values.empty(); }, "an upgrade needs at least one level");
  // A second pass, so that a bad level gets its own message. It also looks at ladders the first
  // pass took from the offer, which were only tested for being non-empty. Its warnings count
  // positions in the list the first pass left, not in the text.
  ReplaceUnusable<std::vector<Property>, Property>(
      _key, "m_List", out.m_List, _offered.m_List,
      [](const Property& _a, const Property& _b) { return _a.m_Id == _b.m_Id; },
      [](const Property& _p) {
        // all_of is true for an empty ladder, and this test also judges offered entries, which may
        // have none; hence the empty check again.
        return !_p.m_Values.empty() && std::all_of(_p.m_Values.begin(), _p.m_Values.end(), SaneLevel);
      },
      "each level needs an m_Cost of 0 or more and an m_Value of 0 to 1e9");
  // An upgrade the answer leaves out keeps its authored ladder: the game asks for every one of them.
  for (const Property& offered : _offered.m_List) {
    const bool given = std::any_of(out.m_List.begin(), out.m_List.end(),
                                   [&](const Property& _p) { return _p.m_Id == offered.m_Id; });
    // Additions go to the end, so the authored order can change: with A, B, C offered and C, A
    // sent, the list becomes C, A, B.
    if (given || offered.m_Values.empty()) continue;
    Warn(_key, std::string(_key) + ".m_List: no upgrade \"" + offered.m_Id + "\"; using the offered ladder");
    out.m_List.push_back(offered);
  }
  return out;
}

LevelOrderData RemoteSection::Load(std::string_view _key, std::string_view _text, const LevelOrderData& _offered) {
  LevelOrderData out;
  if (!Parse(_key, _text, out)) out = FromOffered(_key, _offered);
  // Catches a text without the key as well as one with an empty list. Whether the names exist is
  // checked later, in RemoteVariables::CheckLevelNames.
  if (out.m_LevelList.empty() && !_offered.m_LevelList.empty()) {
    Warn(_key, std::string(_key) + ".m_LevelList: the level list is empty; using the offered list");
    out.m_LevelList = _offered.m_LevelList;
  }
  // Comes after the fallback, so an offered list is cut as well. 1000 names pass whole; of 1001
  // the last is lost.
  if (out.m_LevelList.size() > kMaxLevels) {
    Warn(_key, std::string(_key) + ".m_LevelList: " + std::to_string(out.m_LevelList.size()) +
                   " names are more than the game plays; using the first " + std::to_string(kMaxLevels));
    out.m_LevelList.resize(kMaxLevels);
  }
  return out;
}

BoostRemoteData RemoteSection::Load(std::string_view _key, std::string_view _text, const BoostRemoteData& _offered) {
  BoostRemoteData out;
  // Boosts the text leaves out are not added back, unlike upgrades: only entries that were sent
  // and found unusable are looked up in the offer.
  if (!Parse(_key, _text, out)) out = FromOffered(_key, _offered);
  using Entry = BoostRemoteData::Data;
  ReplaceUnusable<std::vector<Entry>, Entry>(
      _key, "m_Data", out.m_Data, _offered.m_Data,
      [](const Entry& _a, const Entry& _b) { return _a.m_BoostId == _b.m_BoostId; },
      [](const Entry& _e) {
        // One bad time rejects the whole boost: 30, 60, 0 fails because of the 0, while exactly
        // 600 passes. A NaN fails both comparisons.
        return !_e.m_ActiveTimers.empty() && std::all_of(_e.m_ActiveTimers.begin(), _e.m_ActiveTimers.end(), [](float _s) {
                 return _s > 0.0F && _s <= kMaxBoostSeconds;
               });
      },
      "a boost needs at least one active time, each above 0 and at most 600 s (a speed boost hides the duel "
      "button while it lasts)");
  return out;
}

SlotRemoteData RemoteSection::Load(std::string_view _key, std::string_view _text, const SlotRemoteData& _offered) {
  SlotRemoteData out;
  if (!Parse(_key, _text, out)) out = FromOffered(_key, _offered);
  using Entry = SlotRemoteData::SlotProperty;
  // A negative price would pay the player for the slot; a state outside the save's four would
  // never show a look.
  ReplaceUnusable<std::vector<Entry>, Entry>(
      _key, "m_List", out.m_List, _offered.m_List, [](const Entry& _a, const Entry& _b) { return _a.m_Id == _b.m_Id; },
      [](const Entry& _e) { return _e.m_UnlockCost >= 0 && _e.m_StartState >= 0 && _e.m_StartState <= kMaxSlotState; },
      "m_UnlockCost must be 0 or more and m_StartState 0 to 3");
  return out;
}

ColumnMultiplierRemoteData RemoteSection::Load(std::string_view _key, std::string_view _text,
                                               const ColumnMultiplierRemoteData& _offered) {
  ColumnMultiplierRemoteData out;
  // This section has no rules of its own, so whatever Parse accepted is returned as it is.
  if (!Parse(_key, _text, out)) out = FromOffered(_key, _offered);
  return out;
}

DuelAIRemoteData RemoteSection::Load(std::string_view _key, std::string_view _text, const DuelAIRemoteData& _offered) {
  DuelAIRemoteData out;
  if (!Parse(_key, _text, out)) out = FromOffered(_key, _offered);
  using Entry = DuelAIRemoteData::Data;
  ReplaceUnusable<std::vector<Entry>, Entry>(
      _key, "m_Data", out.m_Data, _offered.m_Data,
      [](const Entry& _a, const Entry& _b) { return _a.m_Difficulty == _b.m_Difficulty; },
      [](const Entry& _e) {
        // Both limits are included. At the highest percentage the opponent's total is 1000 times
        // the player's, before the extra levels are added.
        return _e.m_Percent >= 0 && _e.m_Percent <= kMaxDuelPercent && _e.m_ExtraLevels >= 0 &&
               _e.m_ExtraLevels <= kMaxDuelExtraLevels;
      },
      "m_Percent must be 0 to 100000 and m_ExtraLevels 0 to 10000");
  return out;
}

}  // namespace Zarvo::Data::Remote

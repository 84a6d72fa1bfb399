#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/data/remote_parameters.h"
#include "game/data/remote_sections.h"

namespace Zarvo::Data::Remote {

// Turns a remote section's text into its record. The text is outside input:
// - text that is not a JSON object keeps the offered record, with one warning;
// - a key of the wrong type, a number out of its type's range or not finite keeps the default of
//   a new record (in Parameters: the offered value), with one warning naming the key;
// - values the game cannot run with (see parameter_rules.h and each Load below) fall back, with
//   one warning naming the key.
// Every other value is kept as given. Warnings go to the log with the tag "RemoteVariables".
class RemoteSection {
 public:
  static constexpr const char* kLogTag = "RemoteVariables";

  // Parameters: keys the text leaves out keep the offered values; out-of-range values take the
  // offered value, or the default when that one is out of range too.
  static Parameters Load(std::string_view _key, std::string_view _text, const Parameters& _offered);
  // A property with an empty ladder, or a level outside the sane range (m_Cost below 0, m_Value
  // outside 0 to kMaxLevelValue), takes the offered property of the same id, or is left out.
  static IncrementalData Load(std::string_view _key, std::string_view _text, const IncrementalData& _offered);
  // An empty level list takes the offered one; a list longer than kMaxLevels is cut there.
  static LevelOrderData Load(std::string_view _key, std::string_view _text, const LevelOrderData& _offered);
  // A boost without active times, or with one outside above 0 to kMaxBoostSeconds, takes the
  // offered record of the same id, or is left out.
  static BoostRemoteData Load(std::string_view _key, std::string_view _text, const BoostRemoteData& _offered);
  // A slot with a negative price or a start state outside 0 to kMaxSlotState takes the offered
  // entry of the same id, or is left out (the slot then starts locked, with its own warning).
  static SlotRemoteData Load(std::string_view _key, std::string_view _text, const SlotRemoteData& _offered);
  static ColumnMultiplierRemoteData Load(std::string_view _key, std::string_view _text,
                                         const ColumnMultiplierRemoteData& _offered);
  // A percentage outside 0 to kMaxDuelPercent takes the offered entry of the same difficulty, or is
  // left out.
  static DuelAIRemoteData Load(std::string_view _key, std::string_view _text, const DuelAIRemoteData& _offered);

  // The game repeats the list's tail many times: a huge list would take memory without end.
  static constexpr std::size_t kMaxLevels = 1000;
  static constexpr float kMaxLevelValue = 1.0e9F;
  static constexpr float kMaxBoostSeconds = 600.0F;
  // Keeps the army target (total level x percent / 100) far inside 32 bits.
  static constexpr int kMaxDuelPercent = 100000;
  static constexpr int kMaxDuelExtraLevels = 10000;
  // The last slot state of the save file (Unlocked).
  static constexpr int kMaxSlotState = 3;

  static void Warn(std::string_view _key, const std::string& _message);

  // Turns every ladder written as a formula into its entries (the formula is then cleared). A
  // formula that cannot be expanded is dropped with a line to _warn naming _where and the upgrade;
  // its entries stay as written.
  static void ExpandFormulas(std::string_view _where, IncrementalData& _data,
                             const std::function<void(const std::string&)>& _warn);
};

}  // namespace Zarvo::Data::Remote

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zarvo::Data {

// The publisher's service as the game sees it: remote configuration sections and analytics. Every
// operation answers at once and never waits on the service. The calls go to the service installed
// in the current world (the local stand-in, LocalPublisher::Install); with none installed, Get
// answers its default and analytics calls are dropped.
class PublisherService {
 public:
  // Ordered analytics parameters: Params::New().Set("id", "Gear_3").Set("level", 3).
  class Params {
   public:
    using Value = std::variant<std::string, std::int64_t>;
    static Params New() { return {}; }
    Params& Set(const std::string& _key, const std::string& _text);
    Params& Set(const std::string& _key, const char* _text) { return Set(_key, std::string(_text)); }
    Params& Set(const std::string& _key, std::int64_t _value);
    Params& Set(const std::string& _key, int _value) { return Set(_key, static_cast<std::int64_t>(_value)); }
    const std::vector<std::pair<std::string, Value>>& Entries() const { return m_Entries; }
    bool Empty() const { return m_Entries.empty(); }

   private:
    std::vector<std::pair<std::string, Value>> m_Entries;
  };

  // The JSON text stored remotely under _key, or _default when there is none.
  static std::string Get(const std::string& _key, const std::string& _default);

  // "level" is always the current level index plus 1.
  static void LevelStarted(int _level, const Params& _parameters = {});
  static void LevelCompleted(int _level, const Params& _parameters = {});
  static void LevelFailed(int _level, const Params& _parameters = {});
  static void Event(const std::string& _type, int _level, const Params& _parameters = {});
  // A currency change: _type "coin" or "ingame_coin"; _amount is signed (a payout is negative).
  static void Transaction(const std::string& _type, int _level, std::int64_t _amount, std::int64_t _finalAmount,
                          const std::string& _source);
  // Writes the analytics lines queued so far to their file before returning. Each save does, so
  // that a killed run loses no more of them than of its progress.
  static void Flush();
};

}  // namespace Zarvo::Data

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/services/rewarded_ads.h"

namespace Zarvo::Managers {

// Rewarded videos that end as a script says, at once: for tests and headless runs. Every request
// is noted; the next scripted outcome answers it (success when the script has run out, unless a
// default is set).
class ScriptedRewardedAds final : public RewardedAds {
 public:
  enum class Outcome { Success, Skip, Fail, Unavailable };

  struct Request {
    std::string m_Placement;
    std::optional<Params> m_Parameters;
  };

  std::deque<Outcome> m_Script;
  Outcome m_Default = Outcome::Success;
  std::vector<Request> m_Requests;

  // Unless the next answer is "no video".
  bool IsAvailable() const override {
    return (m_Script.empty() ? m_Default : m_Script.front()) != Outcome::Unavailable;
  }
  bool ShowRewarded(const std::string& _placement, const std::optional<Params>& _parameters, Handler _success,
                    Handler _skip, Handler _fail) override;
};

}  // namespace Zarvo::Managers

/*
 * Answers a rewarded video request from a script: the request is noted, one outcome is taken, and
 * at most one handler runs before the call returns.
 */
#include "game/economy/scripted_rewarded_ads.h"

#include "game/services/ad_notifications.h"

namespace Zarvo::Managers {

bool ScriptedRewardedAds::ShowRewarded(const std::string& _placement, const std::optional<Params>& _parameters,
                                       Handler _success, Handler _skip, Handler _fail) {
  m_Requests.push_back({_placement, _parameters});
  Outcome outcome = m_Default;
  if (!m_Script.empty()) {
    outcome = m_Script.front();
    m_Script.pop_front();
  }
  if (outcome == Outcome::Unavailable) {
    if (_fail) _fail();
    return false;
  }
  // Past this point the video counts as shown, so Fail also announces an opening and returns true.
  AdNotifications::RaiseRewardedOpened();
  if (outcome == Outcome::Success && _success) _success();
  if (outcome == Outcome::Skip && _skip) _skip();
  if (outcome == Outcome::Fail && _fail) _fail();
  return true;
}

}  // namespace Zarvo::Managers

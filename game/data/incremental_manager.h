#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/singleton_component.h"
#include "game/data/callback_list.h"
#include "game/data/game_data_incremental.h"
#include "game/data/incremental_property.h"

namespace Zarvo::IncrementalIdle {

// The upgrades: ladders from the remote section "Incremental", current steps mirrored into the
// save data after every step. Buying a step charges its price and tells the boards.
class IncrementalManager : public Core::Utilities::SingletonComponent<IncrementalManager> {
 public:
  // (property id, the property's new current entry), after every successful step. Subscribers
  // run inside the purchase, after the save list is updated.
  Data::CallbackList<const std::string&, IncrementalValue> onPropertyUpgraded;

  // The remote ladders, or nothing without the remote configuration asset.
  std::vector<IncrementalProperty>* IncrementalProperties() const;
  // The saved steps, or nothing without the save-data asset.
  std::vector<Data::Local::IncrementalProperty>* PlayerPropertyData() const;

  // At boot, after the remote configuration is read: a new game gets a save entry per property;
  // every saved step is put back on its ladder (a step beyond a shortened ladder goes to its top).
  void Init();
  // Rebuilds the save list from the ladders, in remote order, then the saved steps of ids the
  // ladders lack, as they were.
  void UpdatePlayerData();
  // The paid step: true when the property moved up.
  bool IncrementValue(const std::string& _propertyId);
  // The step granted by a rewarded video: no price test, nothing charged.
  bool IncrementValueRewarded(const std::string& _propertyId);
  // The first property with the id; an error is logged when there is none (once per id).
  IncrementalProperty* GetProperty(const std::string& _propertyId);

 private:
  bool Step(const std::string& _propertyId, bool _charge);
  std::string Tag() const;

  std::set<std::string> m_ReportedMissing;
};

}  // namespace Zarvo::IncrementalIdle

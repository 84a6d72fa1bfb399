#pragma once

#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// What the player has paid for in the shop, so a purchase outlives the app. Items never paid for
// have no entry.
struct ShopItemsData : Core::Data::Local::LocalData<ShopItemsData> {
  struct ShopItemRecord : Core::Data::Local::LocalData<ShopItemRecord> {
    std::string m_Id;
    int m_State = 1;  // the item's state: Locked 1, Unlocked 2, Purchased 3
    int m_PaidAmount = 0;
    ENGINE_FIELDS(m_Id, m_State, m_PaidAmount)
  };

  std::vector<ShopItemRecord> m_Data;
  ENGINE_FIELDS(m_Data)
};

}  // namespace Zarvo::Data::Local

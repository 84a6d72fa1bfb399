#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/database.h"
#include "game/data/callback_list.h"
#include "game/data/shop_item.h"

namespace Zarvo::Data {

// The shop catalogue: its items in editor order, the categories and the change notifications.
class ShopData : public Core::Data::Database<ShopData, ShopItem> {
 public:
  std::vector<std::string> m_Categories;
  CallbackList<ShopItem&> onItemLocked;
  CallbackList<ShopItem&> onItemUnlocked;
  CallbackList<ShopItem&> onItemPurchased;
  CallbackList<ShopItem&, int> onItemPayout;

  // The items of a category, in list order.
  std::vector<std::shared_ptr<ShopItem>> GetCategoryItems(const std::string& _category) const;
  // The first item not yet available at the level index: its unlock level is above the index + 1.
  std::shared_ptr<ShopItem> GetNextLockedItem(int _currentLevelIndex) const;
  std::shared_ptr<ShopItem> GetNextLockedItem(int _currentLevelIndex, const std::string& _category) const;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Data

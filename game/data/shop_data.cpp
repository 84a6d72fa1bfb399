/*
 * Answers catalogue queries by walking the item list from the front, so list order decides which
 * item is "next". Null entries are skipped, and a query without a match gives an empty list or
 * null.
 */
#include "game/data/shop_data.h"

#include "game/core/next_index.h"

namespace Zarvo::Data {

namespace {

// Compares level numbers only; the item's Locked state plays no part. At index 4 the level number
// is 5, so an unlock level of 5 is available and 6 is not.
bool NotYetAvailable(const ShopItem& _item, int _currentLevelIndex) {
  return _item.m_DynamicData.m_UnlockLevel > Core::NextIndex(_currentLevelIndex);
}

}  // namespace

std::vector<std::shared_ptr<ShopItem>> ShopData::GetCategoryItems(const std::string& _category) const {
  std::vector<std::shared_ptr<ShopItem>> out;
  for (const auto& item : m_Items)
    if (item && item->m_StaticData.m_CategoryId == _category) out.push_back(item);
  return out;
}

std::shared_ptr<ShopItem> ShopData::GetNextLockedItem(int _currentLevelIndex) const {
  for (const auto& item : m_Items)
    if (item && NotYetAvailable(*item, _currentLevelIndex)) return item;
  return nullptr;
}

std::shared_ptr<ShopItem> ShopData::GetNextLockedItem(int _currentLevelIndex, const std::string& _category) const {
  for (const auto& item : m_Items)
    if (item && item->m_StaticData.m_CategoryId == _category && NotYetAvailable(*item, _currentLevelIndex)) return item;
  return nullptr;
}

void ShopData::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  Database::Read(_json, _reader);
  _reader.Field(_json, "m_Categories", m_Categories);
}

}  // namespace Zarvo::Data

/*
 * Moves a shop item between locked, unlocked and purchased, changing the item first and then
 * notifying the shop database if one exists.
 */
#include "game/data/shop_item.h"

#include "game/data/shop_data.h"

namespace Zarvo::Data {

void ShopItem::Lock() {
  m_DynamicData.m_State = State::Locked;
  if (ShopData* shop = ShopData::Instance()) shop->onItemLocked.Invoke(*this);
}

void ShopItem::Unlock() {
  m_DynamicData.m_State = State::Unlocked;
  if (ShopData* shop = ShopData::Instance()) shop->onItemUnlocked.Invoke(*this);
}

void ShopItem::Payout(int _amount) {
  m_DynamicData.m_PaidAmount += _amount;
  if (ShopData* shop = ShopData::Instance()) shop->onItemPayout.Invoke(*this, _amount);
  // The payment is announced before this check. With a price of 100 and 80 already paid, a payment
  // of 30 is announced with the total at 110, then Purchase() sets it back to 100 and sends its
  // own notification.
  if (m_DynamicData.m_PaidAmount >= m_StaticData.m_Price) Purchase();
}

void ShopItem::Purchase() {
  m_DynamicData.m_PaidAmount = m_StaticData.m_Price;
  m_DynamicData.m_State = State::Purchased;
  if (ShopData* shop = ShopData::Instance()) shop->onItemPurchased.Invoke(*this);
}

void ShopItem::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_Icon", m_Icon);
  _reader.Field(_json, "m_DisplayName", m_DisplayName);
  _reader.Field(_json, "m_Color", m_Color);
  _reader.Field(_json, "m_StaticData", m_StaticData);
  _reader.Field(_json, "m_DynamicData", m_DynamicData);
}

}  // namespace Zarvo::Data

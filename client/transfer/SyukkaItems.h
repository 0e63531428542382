// The record of a shipment slip import line: 66 items, one data version, each line one detail
// line of its slip together with the header values of the slip (those of a slip's first line
// are the slip's). Item n is values[n - 1].
#pragma once

#include <cstdint>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// Item numbers the shipment slip type reads.
namespace syukka {
inline constexpr int32_t kShipmentDate = 2;
inline constexpr int32_t kSlipNumber = 3;
inline constexpr int32_t kCustomer = 4;
inline constexpr int32_t kContactName = 12;
inline constexpr int32_t kEmployee = 13;
inline constexpr int32_t kDepartment = 15;
inline constexpr int32_t kProduct = 19;
inline constexpr int32_t kMasterKind = 20;
inline constexpr int32_t kProductName = 23;
inline constexpr int32_t kSpec = 24;
inline constexpr int32_t kColor = 25;
inline constexpr int32_t kSize = 26;
inline constexpr int32_t kWarehouse = 27;
inline constexpr int32_t kPack = 28;
inline constexpr int32_t kBoxes = 29;
inline constexpr int32_t kQuantity = 30;
inline constexpr int32_t kUnit = 31;
inline constexpr int32_t kUnitPrice = 32;
inline constexpr int32_t kAmount = 33;
inline constexpr int32_t kNote = 34;
inline constexpr int32_t kProject1 = 35;
inline constexpr int32_t kProject2 = 37;
inline constexpr int32_t kProject3 = 39;
inline constexpr int32_t kHeaderInt1 = 41;
inline constexpr int32_t kHeaderMoney1 = 46;
inline constexpr int32_t kHeaderChar1 = 51;
inline constexpr int32_t kLineInt1 = 54;
inline constexpr int32_t kLineMoney1 = 59;
inline constexpr int32_t kLineChar1 = 64;
inline constexpr int32_t kItemCount = 66;
}  // namespace syukka

// Appends the 66 items (the record has one data version).
void BuildSyukkaItems(ItemList& items);

}  // namespace transfer

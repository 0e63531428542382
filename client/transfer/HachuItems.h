// The record of a purchase-order import line: 82 items, each line one detail line of its slip
// together with the header values of the slip (those of a slip's first line are the slip's).
// Item n is values[n - 1].
//
//   data version   items not used            field count
//   2              -                         82
//   1              45 to 50                  76
#pragma once

#include <cstdint>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// Item numbers the purchase-order slip type reads.
namespace hachu {
inline constexpr int32_t kOrderDate = 4;
inline constexpr int32_t kDeliveryDate = 5;
inline constexpr int32_t kOrderNumber = 6;
inline constexpr int32_t kSupplier = 7;
inline constexpr int32_t kContactName = 15;
inline constexpr int32_t kEmployee = 16;
inline constexpr int32_t kDepartment = 18;
inline constexpr int32_t kDirectDelivery = 20;
inline constexpr int32_t kRemark = 23;
inline constexpr int32_t kProduct = 27;
inline constexpr int32_t kLineKind = 28;
inline constexpr int32_t kProductName = 32;
inline constexpr int32_t kSpec = 33;
inline constexpr int32_t kColor = 34;
inline constexpr int32_t kSize = 35;
inline constexpr int32_t kWarehouse = 36;
inline constexpr int32_t kPack = 37;
inline constexpr int32_t kBoxes = 38;
inline constexpr int32_t kQuantity = 39;
inline constexpr int32_t kUnit = 40;
inline constexpr int32_t kUnitPrice = 41;
inline constexpr int32_t kAmount = 42;
inline constexpr int32_t kNote = 43;
inline constexpr int32_t kProductItem1 = 45;
inline constexpr int32_t kPurchaseItem3 = 50;
inline constexpr int32_t kProject1 = 51;
inline constexpr int32_t kProject2 = 53;
inline constexpr int32_t kProject3 = 55;
inline constexpr int32_t kHeaderInt1 = 57;
inline constexpr int32_t kHeaderMoney1 = 62;
inline constexpr int32_t kHeaderChar1 = 67;
inline constexpr int32_t kLineInt1 = 70;
inline constexpr int32_t kLineMoney1 = 75;
inline constexpr int32_t kLineChar1 = 80;
inline constexpr int32_t kItemCount = 82;
}  // namespace hachu

// Appends the 82 items for the data version.
void BuildHachuItems(int32_t version, ItemList& items);

}  // namespace transfer

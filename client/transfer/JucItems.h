// The record of an order-received import line: 94 items, each line one detail line of its slip
// together with the header values of the slip (those of a slip's first line are the slip's).
// Item n is values[n - 1].
//
//   data version   items not used            field count
//   4              -                         94
//   3              54, 55                    92
//   2              54, 55, 57 to 62          86
//   1              as 2; 47 and 50 are 9 wide in place of 10
#pragma once

#include <cstdint>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// Item numbers the order-received slip type reads.
namespace juc {
inline constexpr int32_t kOrderDate = 3;
inline constexpr int32_t kDeliveryDate = 4;
inline constexpr int32_t kOrderNumber = 5;
inline constexpr int32_t kCustomer = 6;
inline constexpr int32_t kContactName = 15;
inline constexpr int32_t kEmployee = 16;
inline constexpr int32_t kDepartment = 18;
inline constexpr int32_t kDirectDelivery = 20;
inline constexpr int32_t kRemark = 23;
inline constexpr int32_t kProduct = 28;
inline constexpr int32_t kLineKind = 29;
inline constexpr int32_t kProductName = 33;
inline constexpr int32_t kSpec = 34;
inline constexpr int32_t kColor = 35;
inline constexpr int32_t kSize = 36;
inline constexpr int32_t kWarehouse = 37;
inline constexpr int32_t kPack = 38;
inline constexpr int32_t kBoxes = 39;
inline constexpr int32_t kQuantity = 40;
inline constexpr int32_t kUnit = 41;
inline constexpr int32_t kUnitPrice = 42;
inline constexpr int32_t kCostPrice = 43;
inline constexpr int32_t kAmount = 44;
inline constexpr int32_t kCostAmount = 45;
inline constexpr int32_t kNote = 46;
inline constexpr int32_t kSellingPrice = 47;
inline constexpr int32_t kSellingAmount = 48;
inline constexpr int32_t kOrderMark = 49;
inline constexpr int32_t kListPrice = 50;
inline constexpr int32_t kMargin = 51;
inline constexpr int32_t kTaxCode = 54;
inline constexpr int32_t kProductItem1 = 57;
inline constexpr int32_t kSalesItem3 = 62;
inline constexpr int32_t kProject1 = 63;
inline constexpr int32_t kProject2 = 65;
inline constexpr int32_t kProject3 = 67;
inline constexpr int32_t kHeaderInt1 = 69;
inline constexpr int32_t kHeaderMoney1 = 74;
inline constexpr int32_t kHeaderChar1 = 79;
inline constexpr int32_t kLineInt1 = 82;
inline constexpr int32_t kLineMoney1 = 87;
inline constexpr int32_t kLineChar1 = 92;
inline constexpr int32_t kItemCount = 94;
}  // namespace juc

// Appends the 94 items for the data version (any version above 4 as 4).
void BuildJucItems(int32_t version, ItemList& items);

}  // namespace transfer

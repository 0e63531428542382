// The record of a purchase slip import line: 87 items, each line one detail line of its slip
// together with the header values of the slip (those of a slip's first line are the slip's).
// Item n is values[n - 1].
//
//   data version   items not used            field count
//   3              -                         87
//   2              50 to 55                  81
//   1              as 2; 45 is 9 wide in place of 10
#pragma once

#include <cstdint>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// Item numbers the purchase slip type reads.
namespace siire {
inline constexpr int32_t kSlipClass = 2;
inline constexpr int32_t kAccountKind = 3;
inline constexpr int32_t kArrivalDate = 4;
inline constexpr int32_t kSettlementDate = 5;
inline constexpr int32_t kSlipNumber = 6;
inline constexpr int32_t kSupplier = 7;
inline constexpr int32_t kContactName = 16;
inline constexpr int32_t kEmployee = 17;
inline constexpr int32_t kDepartment = 19;
inline constexpr int32_t kRemark = 21;
inline constexpr int32_t kProduct = 27;
inline constexpr int32_t kMasterKind = 28;
inline constexpr int32_t kProductName = 32;
inline constexpr int32_t kSpec = 33;
inline constexpr int32_t kColor = 34;
inline constexpr int32_t kSize = 35;
inline constexpr int32_t kWarehouse = 36;
inline constexpr int32_t kLineClass = 37;
inline constexpr int32_t kPack = 38;
inline constexpr int32_t kBoxes = 39;
inline constexpr int32_t kQuantity = 40;
inline constexpr int32_t kUnit = 41;
inline constexpr int32_t kUnitPrice = 42;
inline constexpr int32_t kAmount = 43;
inline constexpr int32_t kNote = 44;
inline constexpr int32_t kStandardCost = 45;
inline constexpr int32_t kTaxCode = 49;
inline constexpr int32_t kProductItem1 = 50;
inline constexpr int32_t kPurchaseItem3 = 55;
inline constexpr int32_t kProject1 = 56;
inline constexpr int32_t kProject2 = 58;
inline constexpr int32_t kProject3 = 60;
inline constexpr int32_t kHeaderInt1 = 62;
inline constexpr int32_t kHeaderMoney1 = 67;
inline constexpr int32_t kHeaderChar1 = 72;
inline constexpr int32_t kLineInt1 = 75;
inline constexpr int32_t kLineMoney1 = 80;
inline constexpr int32_t kLineChar1 = 85;
inline constexpr int32_t kItemCount = 87;
}  // namespace siire

// Appends the 87 items for the data version (any version above 3 as 3).
void BuildSiireItems(int32_t version, ItemList& items);

}  // namespace transfer

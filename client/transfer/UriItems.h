// The record of a sales slip import line: 102 items, each line one detail line of its slip
// together with the header values of the slip (those of a slip's first line are the slip's).
// Item n is values[n - 1].
//
//   data version   items not used                 field count
//   5              -                              102
//   4              64                             101
//   3              16, 32, 33, 64                 98
//   2              as 3 and 65 to 70              92
//   1              as 2; 55 and 58 are 9 wide in place of 10
//
// In version 3 item 34 "枝番" is therefore the 31st field of a line.
#pragma once

#include <cstdint>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// Item numbers the sales slip type reads.
namespace uri {
inline constexpr int32_t kSlipClass = 2;
inline constexpr int32_t kSalesDate = 3;
inline constexpr int32_t kBillingDate = 4;
inline constexpr int32_t kSlipNumber = 5;
inline constexpr int32_t kCustomer = 6;
inline constexpr int32_t kShipmentNumber = 16;
inline constexpr int32_t kContactName = 17;
inline constexpr int32_t kEmployee = 18;
inline constexpr int32_t kDepartment = 20;
inline constexpr int32_t kDirectDelivery = 22;
inline constexpr int32_t kRemark = 25;
inline constexpr int32_t kClassCode = 30;
inline constexpr int32_t kSlipDivision = 31;
inline constexpr int32_t kRevenueClass = 32;
inline constexpr int32_t kArrivalDate = 33;
inline constexpr int32_t kBranch = 34;
inline constexpr int32_t kProduct = 35;
inline constexpr int32_t kMasterKind = 36;
inline constexpr int32_t kProductName = 40;
inline constexpr int32_t kSpec = 41;
inline constexpr int32_t kColor = 42;
inline constexpr int32_t kSize = 43;
inline constexpr int32_t kWarehouse = 44;
inline constexpr int32_t kLineClass = 45;
inline constexpr int32_t kPack = 46;
inline constexpr int32_t kBoxes = 47;
inline constexpr int32_t kQuantity = 48;
inline constexpr int32_t kUnit = 49;
inline constexpr int32_t kUnitPrice = 50;
inline constexpr int32_t kCostPrice = 51;
inline constexpr int32_t kAmount = 52;
inline constexpr int32_t kCostAmount = 53;
inline constexpr int32_t kNote = 54;
inline constexpr int32_t kSellingPrice = 55;
inline constexpr int32_t kSellingAmount = 56;
inline constexpr int32_t kArrivalMark = 57;
inline constexpr int32_t kListPrice = 58;
inline constexpr int32_t kMargin = 59;
inline constexpr int32_t kTaxCode = 63;
inline constexpr int32_t kCostTaxRate = 64;
inline constexpr int32_t kProductItem1 = 65;
inline constexpr int32_t kSalesItem3 = 70;
inline constexpr int32_t kProject1 = 71;
inline constexpr int32_t kProject2 = 73;
inline constexpr int32_t kProject3 = 75;
inline constexpr int32_t kHeaderInt1 = 77;
inline constexpr int32_t kHeaderMoney1 = 82;
inline constexpr int32_t kHeaderChar1 = 87;
inline constexpr int32_t kLineInt1 = 90;
inline constexpr int32_t kLineMoney1 = 95;
inline constexpr int32_t kLineChar1 = 100;
inline constexpr int32_t kItemCount = 102;
}  // namespace uri

// Appends the 102 items for the data version (any version above 5 as 5).
void BuildUriItems(int32_t version, ItemList& items);

}  // namespace transfer

// The record of a sales shipment import line: 97 items, each line one detail line of its slip
// together with the header values of the slip (those of a slip's first line are the slip's).
// Item n is values[n - 1].
//
//   data version   items not used            field count
//   2              -                         97
//   1              57, 58                    95
#pragma once

#include <cstdint>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// Item numbers the sales shipment slip type reads.
namespace nsyk {
inline constexpr int32_t kShipDate = 2;
inline constexpr int32_t kSlipNumber = 4;
inline constexpr int32_t kCustomer = 5;
inline constexpr int32_t kContactName = 15;
inline constexpr int32_t kEmployee = 16;
inline constexpr int32_t kDepartment = 18;
inline constexpr int32_t kDirectDelivery = 20;
inline constexpr int32_t kRemark = 23;
inline constexpr int32_t kCategory = 28;
inline constexpr int32_t kSlipClass = 29;
inline constexpr int32_t kProduct = 31;
inline constexpr int32_t kLineKind = 32;
inline constexpr int32_t kProductName = 36;
inline constexpr int32_t kSpec = 37;
inline constexpr int32_t kColor = 38;
inline constexpr int32_t kSize = 39;
inline constexpr int32_t kWarehouse = 40;
inline constexpr int32_t kPack = 41;
inline constexpr int32_t kBoxes = 42;
inline constexpr int32_t kQuantity = 43;
inline constexpr int32_t kUnit = 44;
inline constexpr int32_t kUnitPrice = 45;
inline constexpr int32_t kCostPrice = 46;
inline constexpr int32_t kAmount = 47;
inline constexpr int32_t kCostAmount = 48;
inline constexpr int32_t kNote = 49;
inline constexpr int32_t kSellingPrice = 50;
inline constexpr int32_t kSellingAmount = 51;
inline constexpr int32_t kArrivalMark = 52;
inline constexpr int32_t kListPrice = 53;
inline constexpr int32_t kMargin = 54;
inline constexpr int32_t kTaxCode = 57;
inline constexpr int32_t kProductItem1 = 60;
inline constexpr int32_t kProject1 = 66;
inline constexpr int32_t kProject2 = 68;
inline constexpr int32_t kProject3 = 70;
inline constexpr int32_t kHeaderInt1 = 72;
inline constexpr int32_t kHeaderMoney1 = 77;
inline constexpr int32_t kHeaderChar1 = 82;
inline constexpr int32_t kLineInt1 = 85;
inline constexpr int32_t kLineMoney1 = 90;
inline constexpr int32_t kLineChar1 = 95;
inline constexpr int32_t kItemCount = 97;
}  // namespace nsyk

// Appends the 97 items for the data version.
void BuildNSykItems(int32_t version, ItemList& items);

}  // namespace transfer

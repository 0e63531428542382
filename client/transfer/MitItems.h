// The record of a quotation import line: 97 items, each line one detail line of its slip
// together with the header values of the slip (those of a slip's first line are the slip's).
// Item n is values[n - 1].
//
//   data version   items not used            field count
//   4              -                         97
//   3              58, 59                    95
//   2              58 to 65                  89
//   1              as 2; 52 and 56 are 9 wide in place of 10
#pragma once

#include <cstdint>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// Item numbers the quotation slip type reads.
namespace mit {
inline constexpr int32_t kContract = 2;
inline constexpr int32_t kQuoteDate = 3;
inline constexpr int32_t kContractDate = 4;
inline constexpr int32_t kQuoteNumber = 5;
inline constexpr int32_t kCustomer = 6;
inline constexpr int32_t kContactName = 14;
inline constexpr int32_t kInquiryDate = 15;
inline constexpr int32_t kInquiryNo = 16;
inline constexpr int32_t kEmployee = 17;
inline constexpr int32_t kDepartment = 19;
inline constexpr int32_t kRemark1 = 21;
inline constexpr int32_t kProduct = 32;
inline constexpr int32_t kLineKind = 33;
inline constexpr int32_t kProductName = 37;
inline constexpr int32_t kSpec = 38;
inline constexpr int32_t kColor = 39;
inline constexpr int32_t kSize = 40;
inline constexpr int32_t kWarehouse = 41;
inline constexpr int32_t kPack = 42;
inline constexpr int32_t kBoxes = 43;
inline constexpr int32_t kQuantity = 44;
inline constexpr int32_t kUnit = 45;
inline constexpr int32_t kUnitPrice = 46;
inline constexpr int32_t kCostPrice = 47;
inline constexpr int32_t kAmount = 48;
inline constexpr int32_t kCostAmount = 49;
inline constexpr int32_t kNote = 50;
inline constexpr int32_t kSubtotalMark = 51;
inline constexpr int32_t kListPrice = 52;
inline constexpr int32_t kMargin = 53;
inline constexpr int32_t kSellingPrice = 56;
inline constexpr int32_t kSellingAmount = 57;
inline constexpr int32_t kTaxCode = 58;
inline constexpr int32_t kProductItem1 = 60;
inline constexpr int32_t kSalesItem3 = 65;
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
}  // namespace mit

// Appends the 97 items for the data version.
void BuildMitItems(int32_t version, ItemList& items);

}  // namespace transfer

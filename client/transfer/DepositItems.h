// The records of receipt and payment slip import lines: 61 items each, one data version, each
// line one receipt or payment line (a kind and its amount) together with the header values of
// its slip (those of a slip's first line are the slip's). Item n is values[n - 1]. The payment
// record has the purchase account kind as item 2 and no counter-account item, so the item
// numbers of the two differ; DepositSide names them.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/transfer/HanyoItem.h"

namespace transfer {

// What a receipt and a payment slip type differ in: their kind, programs, partner and items.
struct DepositSide {
  int16_t slipKind;
  std::string_view programId;
  std::string_view side;
  std::string_view typeName;
  // The accounting link's slip group.
  int32_t journalGroup;
  // The slip's partner is a supplier (payments); the line's other partner is then a customer.
  bool partnerIsSupplier;
  // Item numbers; 0 where the record has no such item.
  int32_t accountKind;
  int32_t date;
  int32_t number;
  int32_t partner;
  int32_t employee;
  int32_t department;
  int32_t remark;
  int32_t billNumber;
  int32_t kind;
  int32_t amount;
  int32_t dueDate;
  int32_t counterAccount;
  int32_t account;
  int32_t taxCode;
  int32_t otherPartner;
  int32_t project1;
  int32_t headerInt1;
  int32_t headerMoney1;
  int32_t headerChar1;
  int32_t lineInt1;
  int32_t lineMoney1;
  int32_t lineChar1;
};

inline constexpr int32_t kDepositItemCount = 61;

// Receipt slips (kind 60) of the sales side.
extern const DepositSide kReceiptSide;
// Payment slips (kind 20) of the purchase side.
extern const DepositSide kPaymentSide;

// Appends the 61 items of the side's record.
void BuildDepositItems(const DepositSide& side, ItemList& items);

}  // namespace transfer

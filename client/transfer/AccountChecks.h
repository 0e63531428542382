// The account checks of the receipt and payment slip types: an account code against its master
// and the accounting link's sub-account groups, and the account-item entry of a receipt or
// payment kind through the sales slip front. Each answers a check code (LookupOutcome, or "S"
// and "A" below) or kLookupFound.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/transfer/MasterLookup.h"

namespace transfer {

inline constexpr int32_t kCheckEntryMissing = 7;  // "S"
inline constexpr int32_t kCheckAccountRule = 8;   // "A"

// The partner and the rule an account code is checked under.
struct AccountCheck {
  bool partnerIsCustomer = false;
  // 1: the partner needs a sub-account of the slip kind's group; 0: only a supplier's is looked at.
  int32_t subAccountRule = 0;
  int32_t slipKind = 0;
};

// The account code at the date; its old id is stored in `found.accountOldId`. "D" no such
// account, "A" an empty code the link refuses, "S" an account the link refuses, "F" a failed
// call.
int32_t CheckAccount(MasterLookup& masters, std::string_view code, int32_t date,
                     const AccountCheck& check);

// The account-item entry of entry kind 5, 6, 7, 10 or 11 (any other passes) for the receipt
// (J8440, the customer) or payment (P8440, the supplier) program: "S" when none is set up, "A"
// when its account is a tax-free one (attribute 11110000 to 11112999) while the tax code is not
// "00", "F" when the call fails. ComError (E_FAIL) when the front cannot be created.
int32_t CheckEntry(const LookupResults& found, std::string_view programId, std::string_view taxCode,
                   int32_t date, int32_t entryKind);

}  // namespace transfer

// Tax adjustment slips: slips of class 7 (NDfhDenku) whose lines are consumption-tax lines only
// (NDfMkbn 7). They carry tax amounts that belong to a partner and a statement period rather
// than to a sale or purchase. The insert builds one such slip from the client's rows (one per
// tax line) and saves it through the insert road like any other slip; the delete finds the
// reflected tax adjustment slips of a partner dated in a statement period and retires each
// through the delete road. Both run inside the calling method's business call, so a failure
// anywhere leaves nothing behind once the frame's vote aborts it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// What InsertTaxAdjust(2) hands to the insert.
struct TaxAdjustInsertRequest {
  // One row per tax line: NDfhDkbn, NDfNSmsmOldID, NDfTaxRate, NDfSotozei, NDfUchizei, NDfBaitan,
  // NDfTaxCode (only its scheme is read), NDfKo and NDfhTax (the purchase side's code); the
  // header values NDfhKamoku, NDfhYmd1, NDfhLink1OldID and NDfhInputUserID come from the first.
  ado::Recordset* rows = nullptr;
  std::string_view computerName;
  std::string_view programClass;
  int16_t vendorType = 0;
};

// Builds the slip (lines numbered from 10001, NDfKu 9, NDfKomi 1 for a line without external
// tax; header class 7, tax method 1, NDfhYmd2 = NDfhYmd1, external and internal tax totals in
// NDfhKingaku2 and NDfhKingaku3) and saves it through InsertSlip; answers its
// code. Refusals thrown with their text stored: NDFREG_E_RSCOUNT for missing or empty rows,
// NDFREG_E_DITL_INFO (kMixedKindsMessage) for rows of different slip kinds,
// NDFREG_E_CREATE_SCHEMA without a layout; those of the insert road unchanged. Nothing is written
// before the insert road runs.
com::HRESULT InsertTaxAdjust(const RegistCall& call, const TaxAdjustInsertRequest& request);

// The refusal of rows that name more than one slip kind: the slip is of one kind.
inline constexpr std::string_view kMixedKindsMessage =
    "税額調整の明細に異なる伝票区分が含まれています。";

// The tax code of a tax adjustment line of a sales (50) or purchase (10) slip: the scheme is the
// one of the client's code (`clientCode`) as the company's tax code master gives it (`master`;
// by the code's form when it holds none), dated 2019-10-01 for the new scheme and the day before
// for the old; a negative amount (`amount`: the internal tax of a line without external tax,
// else the external tax) makes a return code. `taxMethod` and `accountKind` serve the purchase
// side (10); every other kind is made as the sales side. The code is one the master holds
// (framework::CompanyTaxCode). Lines of other kinds than 50 and 10 get no code from the insert.
std::string TaxAdjustTaxCode(std::span<const nuvtools::TaxCodeRecord> master, int16_t slipKind,
                             std::string_view clientCode, com::Currency rate, com::Currency amount,
                             int16_t taxMethod, int16_t accountKind);

// What DeleteTaxAdjust(2) hands to the delete.
struct TaxAdjustDeleteRequest {
  int16_t slipKind = 0;    // 50 sales, 10 purchase; other kinds match NDfhLink1OldID directly
  int32_t periodFrom = 0;  // first and last date (yyyymmdd) of the statement period
  int32_t periodTo = 0;
  int32_t partnerOldId = 0;  // the billing customer (50) or the paying supplier (10)
  std::string_view computerName;
  std::string_view programClass;
  int16_t vendorType = 0;
};

// The partners are the customers (50) or suppliers (10) valid on periodTo that are billed or
// paid through partnerOldId; without any, partnerOldId itself. Each reflected tax adjustment
// slip of the kind whose partner is one of them and whose NDfhYmd2 lies in the period (both ends
// counted) is retired through DeleteSlip (logical, with its journal slips,
// the request flags moved, no linked slips). Answers S_OK when there is none, else the code of
// the last delete. NDFREG_E_CREATE_IF when a component cannot be created; the first refused
// delete stops the loop with its refusal.
com::HRESULT DeleteTaxAdjust(const RegistCall& call, const TaxAdjustDeleteRequest& request);

}  // namespace nuvndfregist::regist

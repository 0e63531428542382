// The older road from a slip to its monthly totals (WriteNMonFromDenpyo): one WriteNMonData with
// the product expansion per product of the counted lines (line kinds 0 to 3; the lines of one
// product summed, which totals as a write per line would), then one with the partner expansion
// for the partner row, each through a second NUVONMonRegist inside the same call.
//
//   row            NMonDkbn  NMonOldID   quantity             amount     gross profit, net amount
//   per line       20        product     NDfSuryo (kind 0,    NDfKingaku NDfArari, NDfKingaku -
//                                        NDfKu 0 or 1)                   NDfUchizei (kinds 0, 1, 3
//                                                                        of sales slips; else 0)
//   the partner    10        partner     0                    NDfhKingaku1  the lines' sums
//
// Inner tax: the line's NDfUchizei, the header's NDfhKingaku3. Every amount is negated when the
// slip is taken back. The condition row ("NMontBmnOldID" layout) carries the slip's employee,
// department and date, so the related masters are read as of the slip date. After a take-back
// the rows of every key it wrote, derived ones included, that hold no amount are removed
// (EmptiedTotals.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"

namespace nuvnmon {
class INUVONMon;
class INUVONMonRegist;
}  // namespace nuvnmon

namespace nmon {

struct SlipTotalsKey {
  int16_t accountKind = 0;
  int16_t dataKind = 20;
  int32_t partnerId = 0;
  int32_t billingId = 0;
  int32_t yearMonth = 0;
};

struct LineSums {
  com::Currency grossProfit;
  com::Currency netAmount;
};

// One row of the "NMontBmnOldID" layout with NMontTanOldID, NMontBmnOldID and NMontYmd1 of the
// header as read. Throws the schema library's code.
ado::RecordsetPtr MakeSlipCondition(const ado::Recordset& header);

// The slip's account kind, partner, billing partner (from its master at the slip date;
// E_INVALIDARG when the partner is not found) and year-month (by `reader`'s closing day).
SlipTotalsKey ReadSlipTotalsKey(const std::string& userContext, nuvnmon::INUVONMon& reader,
                                int16_t slipKind, const ado::Recordset& header);

// Writes the product rows of the counted lines, one per product, and returns the sums the
// partner row takes.
LineSums WriteLineTotals(nuvnmon::INUVONMonRegist& writer, bool add, const SlipTotalsKey& key,
                         ado::Recordset& detail, ado::Recordset& condition);
// Writes the partner row with its related masters.
void WriteHeaderTotals(nuvnmon::INUVONMonRegist& writer, bool add, const SlipTotalsKey& key,
                       const ado::Recordset& header, ado::Recordset& condition,
                       const LineSums& sums);
// After a take-back: removes the rows the two writers above wrote (the products' and the
// partner's, and the rows WriteNMonData derived from them, found from the same masters and
// condition) that hold no amount now.
void RemoveEmptiedSlipRows(const std::string& userContext, const SlipTotalsKey& key,
                           ado::Recordset& detail, ado::Recordset& condition);

}  // namespace nmon

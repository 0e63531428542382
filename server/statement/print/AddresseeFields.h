// The addressee and cover fields of a statement page's header row (the current row of the page
// header record): the address block of the customer (billing statements, output type 1058) or
// supplier at the period end, the statement's serial number and own-company lines, and the
// cover totals of the addressed forms.
//
//   field                        value
//   PrNTmsmCode, PrNZipCode1,    the master's code, zip code, prefecture + city + street
//   PrStreetAddress, …Building   (trimmed, joined) and building
//   PrKeisyoAtena1, 2            personality 2: last and first name apart; otherwise the two
//                                joined by a blank on line 1 when 40 wide or less, else apart
//   PrKeisyoAtena3               the contact person (SH_Inji6 1), else Null
//   PrKeisyoString               the honorific (SH_Inji7 1), else Null
//   PrKeisyoType                 the honorific kind (Honorifics.h); not with SH_Out 15
//   PrTel, PrFax (PrNColTitle1,  the numbers, with the titles "TEL" and "FAX" (not with SH_Out 15);
//   PrNColTitle2)                an empty number makes both Null
//   PrNTmsmHasu, PrNTmsmTax      SH_Out 15 only
//   PrPage                       the statement's serial number
//   PrNMyCompName1 … 9           billing with SH_Shamei 1: the company text set NSstJisya, Null
//                                for 0 or a set without texts; otherwise left as they are
//   cover columns                see BuildAddressedCoverColumns
//
// A party without a master row leaves the address block as it was. Failures of the components
// and the recordsets are raised as COM errors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/statement/print/PrintState.h"

namespace nsst {

// The cover columns' titles of the adjustment and, on billing statements, of the sales; the
// sample image shows them too.
inline constexpr std::string_view kAdjustmentTitle = "調　整　額";
inline constexpr std::string_view kBillingSalesTitle = "御 買 上 額";

// The address block of party `partyOldId`; the row is not stored.
void BuildAddressFields(PrintState& state, const std::string& userContext, int32_t partyOldId);

// The address block of the statement's party (NSstNMstOcdOldID), its serial number and the
// own-company lines; the row is not stored.
void BuildStatementStartFields(PrintState& state, const std::string& userContext);

// The cover totals of the statement, or (not `shown`) Null in all of them; the row is not stored.
void WriteCoverTotals(PrintState& state, bool shown);

// The address block and, with `fill` not 0, the cover totals: with SH_Inji0 1 the carry-in,
// receipts, adjustment (with its title "調　整　額", both only when not 0) and carried-forward
// amounts in PrNKingaku1 to 4; PrNKingaku5 the sales, titled "御 買 上 額" on billing
// statements; PrNKingaku6 the new balance (SH_Kagami 0) or the sales; PrCounts the slip count
// for SH_Yosi 2, 5 and 8. With `fill` 0 all of these are Null. Stores the row.
void BuildAddressedCoverColumns(PrintState& state, const std::string& userContext, int32_t fill,
                                int32_t partyOldId);

}  // namespace nsst

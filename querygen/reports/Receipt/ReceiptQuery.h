// The text of the goods receipt and issue list: every movement of stock of a product in a
// warehouse after the closing date C (excluded; 0: no bound) up to the end date D (sh_enddate,
// included), from five sources united in one statement:
//
//   ( B1 ) UNION ALL ( B2 ) UNION ALL ( B3 ) UNION ALL ( B4 ) UNION ALL ( B5 ) ORDER BY NEmsSoCode,
//   Key1Code, NSmsmScd, YMD, Dkbn, Denno, OLDID, Eda
//
//   B1, B2  sales-family slip lines (kinds 10, 30, 50, 71/72), current and archived tables
//           (ReceiptSalesBranches.h)
//   B3      custody slip lines (kind 40)                      (ReceiptStockBranches.h)
//   B4, B5  shipment slip lines at their slip date (kind 25) and at the date their slip was closed
//           (reported as kind 26)                             (ReceiptStockBranches.h)
//
// Every branch yields the same 26 columns: warehouse, Key1 (sh_goto_type), product, date, slip
// class, kind, slip number, IDs, line, line class, unit price, quantity, partner, the line's
// digit counts and the method. Every master is taken in its version valid at D. Each branch ends
// with the shared key joins and selection of ReceiptSelection.h.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// The finished statement. Throws the recordset's failures.
std::string MakeReceiptQuery(const ConditionReader& condition, int32_t closingDate);

}  // namespace qgen

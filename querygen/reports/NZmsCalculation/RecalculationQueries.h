// The texts of a stock recalculation run.
//
// The recalculation text sums, per warehouse and product, the movement rows of seven branches of
// one derived table DITAIL (columns NEmsOldID, NSmsmOldID, dkbn, ymd, zai, kzan, ship, hzan, jzan,
// denku, ku, motoid):
//   1 custody lines (kind 40)            zai after the closing date, kzan always
//   2 sales lines, current tables        zai after the closing date (10, 70 add; 30, 50 take)
//   3 sales lines, archived tables       as 2
//   4 open order lines (80, 85)          jzan (order received), hzan (purchase order) backlogs
//   5 open shipment lines, class 1       ship always, zai (taken) after the closing date
//   6 unconfirmed sales lines (class 0)  hzan (kind 10) and jzan (kind 50) backlogs
//   7 unconfirmed shipment lines         jzan
// A movement counts only when its product and warehouse masters are valid on its own date; the
// existing stock row of the pair is joined afterwards (NZmsID 0 when there is none).
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

// The stock figures of every product and warehouse with movements; lZSmb is the stock closing
// date (yyyymmdd) after which movements change the stock quantity.
std::string MakeStockRecalculationQuery(int32_t lZSmb);

// The carried-over rows of kind 1 dated lZkurDate with the id of their stock row.
std::string MakeCarriedOverStockQuery(int32_t lZkurDate);

}  // namespace qgen

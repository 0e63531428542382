// The key and quantity expressions of the monthly totals calculation text, per data kind: what
// becomes NMonOldID (the first key) and NMonOldID2 (the second key) of a row computed from one
// slip line, and the quantity it counts. A master is read as valid at the slip date (NDfhYmd1)
// through a sub-select; a party and its billing party are told apart by the aliases *_TCD and
// *_OCD. On the purchase side every customer name (NTmsm, NTMSM, NEmsT) becomes the supplier's
// (NRmsm, NRMSM, NEmsR); product kinds are the same on both sides.
//
//   kind        first key                                      second key
//   10          NDfhLink1OldID (the party)                     its billing party
//   20          NDfNSmsmOldID (the product)                    0
//   31 .. 33    the party's class 1 .. 3                       0
//   34 .. 36    the billing party's class 1 .. 3               0
//   41 .. 43    the product's class 1 .. 3                     0
//   51, 52      the party's / billing party's staff member     0
//   60          NDfhTanOldID (the slip's staff member)         0
//   71, 72      the department of the staff member of 51, 52   0
//   80          NDfhBmnOldID (the slip's department)           0
//   0, other    0                                              0
//
// Every expression is a fixed text with column names only: no value of a condition is in it.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

// True when the first key of the data kind names the party's master, so its text depends on
// the side.
bool FirstKeyDependsOnSide(int16_t dataKind);
// customerSide: the sales side (customers); otherwise suppliers.
std::string FirstKeyExpression(int16_t dataKind, bool customerSide);
// The billing party of data kind 10; the caller writes "0" for every other kind.
std::string BillingPartyExpression(bool customerSide);
// The counted quantity of the product kinds (20, 41 to 43), else "0".
std::string QuantityExpression(int16_t dataKind);

}  // namespace qgen

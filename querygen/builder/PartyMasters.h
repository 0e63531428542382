// The two sides of trade the sales and purchase reports read: the customers (NTmsm) with the
// sales and receipt slips, and the suppliers (NRmsm) with the purchase and payment slips. Each
// party master is a dated master with the columns the reports name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "querygen/builder/QueryCodes.h"

namespace qgen {

struct PartyMaster {
  std::string_view table;
  std::string_view idColumn;
  std::string_view oldIdColumn;  // what slips and statements link to
  std::string_view codeColumn;
  std::string_view billingPartyColumn;  // the OldID of the party's billing party
  std::string_view closingDayColumn;
  std::string_view staffColumn;                  // the OldID of the party's staff member (Employee)
  std::array<std::string_view, 3> classColumns;  // the OldIDs of its classes 1 to 3 (NEms)
  std::array<std::string_view, 3> classAliases;  // the aliases the reports join the classes under
};

inline constexpr PartyMaster kCustomerMaster{
    .table = "NTmsm",
    .idColumn = "NTmsmTcdID",
    .oldIdColumn = "NTmsmOldID",
    .codeColumn = "NTmsmTcd",
    .billingPartyColumn = "NTmsmOcdOldID",
    .closingDayColumn = "NTmsmSmb",
    .staffColumn = "NTmsmEmployeeOldID",
    .classColumns = {"NTmsmNEmsT1OldID", "NTmsmNEmsT2OldID", "NTmsmNEmsT3OldID"},
    .classAliases = {"TKBN1", "TKBN2", "TKBN3"},
};

inline constexpr PartyMaster kSupplierMaster{
    .table = "NRmsm",
    .idColumn = "NRmsmRcdID",
    .oldIdColumn = "NRmsmOldID",
    .codeColumn = "NRmsmRcd",
    .billingPartyColumn = "NRmsmOcdOldID",
    .closingDayColumn = "NRmsmSmb",
    .staffColumn = "NRmsmEmployeeOldID",
    .classColumns = {"NRmsmNEmsR1OldID", "NRmsmNEmsR2OldID", "NRmsmNEmsR3OldID"},
    .classAliases = {"RKBN1", "RKBN2", "RKBN3"},
};

constexpr const PartyMaster& PartyMasterOf(bool customers) {
  return customers ? kCustomerMaster : kSupplierMaster;
}

// One side of trade: its party master and the slip kinds (NDfhDkbn) of its goods slips (50
// sales, 10 purchases) and of its money slips (60 receipts, 20 payments).
struct TradeSide {
  bool customers;
  const PartyMaster& party;
  int16_t tradeKind;
  int16_t moneyKind;
};
inline constexpr TradeSide kSalesTrade{true, kCustomerMaster, 50, 60};
inline constexpr TradeSide kPurchaseTrade{false, kSupplierMaster, 10, 20};

// The side a report's side code names: side::kCustomers the sales side, every other code the
// purchase side.
constexpr const TradeSide& TradeSideOf(int32_t sideCode) {
  return sideCode == side::kCustomers ? kSalesTrade : kPurchaseTrade;
}

}  // namespace qgen

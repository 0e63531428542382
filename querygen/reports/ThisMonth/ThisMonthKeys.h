// What this month's texts share: the key (sh_inquiry) with its master and data kind, the side
// (nKkbn) with its account kinds and basis, the dated join of the master and the selection of one
// master.
//
//   sh_inquiry   master     ID / OldID / code column                  data kind (billing basis)
//   0            Soshiki    SoshikiID / SoshikiOldID / SoshikiCode    80
//   1            Employee   EmployeeID / EmployeeOldID / EmployeeCode 60
//   3            Soshiki    as 0                                      71 (72)
//   4            Employee   as 1                                      51 (52)
//   5-7, 8-10    NEms       NEmsID / NEmsOldID / NEmsCode             31-33 (34-36)
//   11-13        NEms       as 5                                      41-43
//   17           NTmsm      NTmsmTcdID / NTmsmOldID / NTmsmTcd        10
//   18           NRmsm      NRmsmRcdID / NRmsmOldID / NRmsmRcd        10
//   20           NSmsm      NSmsmID / NSmsmOldID / NSmsmScd           20
//   26           none: all masters together                           0
//
// The master is joined as MST_BASE, valid at sh_endmasterdate, on the row's OldID (for 17 and 18
// on the billing-party basis on OldID2, the billing party). nKkbn 0 is the purchase side (account
// kinds 0 and 1, switch sh_vendortotal), 2 the sales side (kind 2, switch sh_customertotal); a
// switch not 0 selects the billing-party basis. Any other nKkbn reads no switch, takes the
// billing-party basis and no account kind.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qgen {

class ConditionReader;
class CQCraftman;

struct ThisMonthKey {
  int16_t code = 0;
  bool allMasters = false;    // key 26
  std::string_view table;     // empty for key 26
  std::string_view idColumn;  // the bare columns of the master
  std::string_view oldIdColumn;
  std::string_view codeColumn;
  bool billingBasis = false;
  std::vector<int16_t> accountKinds;
  int16_t dataKind = 0;

  // "MST_BASE." and the column.
  std::string Qualified(std::string_view column) const;
};

// Reads sh_inquiry and sh_endmasterdate (made the builder's reference date), then the side's
// switch. Throws com::ComError(E_INVALIDARG) for a key that is not in the table: its text would
// name no column where the key's columns stand.
ThisMonthKey ReadThisMonthKey(CQCraftman& q, int16_t side, const ConditionReader& condition);

// The inner join of the master, valid at the reference date, hung on `alias` by the OldID column
// (OldID2 for a party on the billing-party basis). Nothing for key 26.
void AddMasterJoin(CQCraftman& q, const ThisMonthKey& key, std::string_view alias,
                   std::string_view oldIdColumn, std::string_view oldId2Column);

// One master: sh_inquiryoldid when it is not 0, else the code sh_inquirycode (nothing when it is
// empty), compared as a quoted literal. Reads nothing for key 26.
void AddMasterSelection(CQCraftman& q, const ThisMonthKey& key, const ConditionReader& condition);

// The key's budget rows (NYSN_BASE) of the months startYm .. endYm under `dataKind`, with the
// master's three columns as NYsnMstID, NYsnMstOldID and NYsnMstCode, for one master when the
// condition names one.
void AddBudgetRows(CQCraftman& q, const ThisMonthKey& key, const ConditionReader& condition,
                   const std::array<std::string, 3>& master, int32_t startYm, int32_t endYm,
                   int16_t dataKind);

// Throws E_INVALIDARG naming the field when the month (yyyymm) is 0: its comparison would be the
// empty text, leaving "CASE WHEN  THEN" or a connective without its side in the text.
void RequireMonth(int32_t month, std::string_view field);

// The items joined by the separator.
std::string JoinItems(const std::vector<std::string>& items, std::string_view separator);

}  // namespace qgen

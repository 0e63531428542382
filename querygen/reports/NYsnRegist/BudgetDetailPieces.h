// The fixed pieces of the budget detail text, chosen by the data kind (NYsnDkbn):
//
//   kind        master (alias)              name of the key           code column
//   10          NTmsm TMS                   Match (MATCH_TMEI)        TMS.NTmsmTcd
//   20          NSmsm SMS                   Object (OBJECT_SMEI)      SMS.NSmsmScd
//   31 .. 33    NEms TKBN1 .. TKBN3         NEmsMei                   TKBN1.NEmsCode ...
//   41 .. 43    NEms SKBN1 .. SKBN3         NEmsMei                   SKBN1.NEmsCode ...
//   51          Employee TAN                Match (MATCH_TANMEI)      TAN.EmployeeCode
//   71          Soshiki BMN                 SoshikiName               BMN.SoshikiCode
//   0           none: all masters together
//
// Products and product classes carry quantities; the others amounts and gross profit only. Every
// other data kind has none of the master-dependent pieces (an empty text). A piece with master
// dates is formatted here with the validity of BudgetCondition.h; no piece holds a value from a
// condition other than those numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qgen {

struct BudgetCondition;
class ConditionReader;

// The pieces that need no number, each ending in a blank (or empty).
struct DetailKindPieces {
  std::string_view key;      // "NYsnOldID = ..., NYsnCode = ..., NYsnMei1 = ..., "
  std::string_view figures;  // the ISNULL list of the class values, month and figures
  std::string_view master;   // "NTmsm TMS "
  std::string_view on;       // "ON  ( TMS.NTmsmOldID = MONHYSNH.OldID ) "
  std::string_view sort;     // "NTmsmTcd, " (before "NYsnYm ")
};

DetailKindPieces DetailPiecesOf(int16_t dataKind);
// The derived table MONHYSNH of budget rows beside the moved monthly totals.
std::string DerivedBudgetTable(const BudgetCondition& b);
// The inner joins that bring the names (and for customers the staff, department and classes).
std::string NameJoins(const BudgetCondition& b);
// The WHERE of the master's own validity (and marks). Reads NYsnEntry for customers and for
// products of choice 0 to 2; empty for a data kind without a master.
std::string MasterFilter(const BudgetCondition& b, const ConditionReader& condition);
// The code column a range of data kind `rangeKind` applies to; empty for a kind without one.
std::string_view RangeColumn(int16_t rangeKind);
// Whether the text of data kind `dataKind` joins the master of a range of kind `rangeKind`:
// customers bring their staff, department and classes, products their classes.
bool JoinsRangeMaster(int16_t dataKind, int16_t rangeKind);

}  // namespace qgen

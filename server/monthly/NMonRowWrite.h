// One monthly total row written by WriteNMonData: checked, merged with the stored row of its key
// (NMonKkbn, NMonDkbn, NMonOldID, NMonYm) and written through the field-table writers, then
// carried into the derived rows its expand type asks for (RelatedTotals.h).
//
//   column      rule                                               refusal (NMON_E_INVALID_ROW)
//   NMonKkbn    VT_I2, 0 to 2                                      "科目区分が不正です。"
//   NMonDkbn    VT_I2, a data kind of NMon                         "データ区分が不正です。"
//   NMonOldID   VT_I4, 0 or more                                   "各マスター元IDが不正です。"
//   NMonOldID2  kind 10: not a negative VT_I4 (NULL passes);        "請求書元IDが不正です。"
//               other kinds: VT_I4 0
//   NMonYm      VT_I4, 198904 to 400012, month 01 to 12            "年月が不正です。"
//   expansion   SHOHIN needs kind 20, TOKUI_ALL/NOINPUT kind 10    "展開フラグが不正です。"
//               and each KEY_TYPE_UPDATE_ADDITION                  "更新フラグが不正です。"
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"

namespace components {
class ITableQueryFactory;
}
namespace framework {
class ErrorText;
}

namespace nmon {

// What MergeWithExisting found.
struct MergeOutcome {
  bool isNew = true;              // no row of the key is stored
  ado::RecordsetPtr stored;       // the stored row, read to be rewritten (null when new)
  com::Currency clearedInnerTax;  // the inner tax moved out of the row (0 unless cleared)
};

// Checks the one row of `copy` (refusals above, through `errorText`; E_INVALIDARG as ComError
// when `copy` does not hold exactly one row) and reads the stored row of its key. With a stored
// row and KEY_TYPE_UPDATE_ADDITION the copy's amounts become stored + given (gross profit and net
// amount only for account kind 2; for purchases they stay as given); with `clearInnerTax` its
// inner tax is moved out (the copy's becomes 0, clearedInnerTax the negated sum). Any other
// update type leaves the given amounts, which then replace the stored ones.
MergeOutcome MergeWithExisting(components::ITableQueryFactory& tables,
                               const std::string& userContext, ado::Recordset& copy,
                               int32_t updateType, int32_t expandType, bool clearInnerTax,
                               framework::ErrorText& errorText);

// The whole of WriteNMonData once the user context is known: `given` is the caller's row, `siji`
// the caller's condition (may be null when no expansion is asked for). Writes inside the
// caller's business call; throws on any failure (rows written before stay to the call's vote).
void WriteNMonRow(const std::string& userContext, ado::Recordset* given, int32_t updateType,
                  int32_t expandType, ado::Recordset* siji, bool clearInnerTax,
                  framework::ErrorText& errorText);

}  // namespace nmon

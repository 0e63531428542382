/*
 * Prepares body rows and moves the statement cursor for the page builders. FetchNextStatement
 * loads state.mirror and state.detail, IsStatementPrintable judges the loaded statement by its
 * amounts, and the row helpers write to the current row of state.body. WriteSlipHeading keeps the
 * last printed keys in state, so its result depends on the rows written before.
 */
#include "server/statement/print/BodyRows.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/framework/ComFailure.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/print/PageLayouts.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

// The date and number of a slip on the current body row.
void WriteDateAndNumber(PrintState& state, int32_t date, int32_t denno) {
  // A date of 0 is not printed; the column keeps the Null of the cleared row.
  if (date != 0)
    state.body.set_value("PrNDate1", Variant(date));
  state.body.set_value("PrNDenno", Variant(denno));
}

}  // namespace

void ClearBodyRow(PrintState& state) {
  const bool slipRows = ConditionFlag(state, "SH_Out") == kFormEngineOutput;
  state.body.set_value("PrLockFlg", Variant(int16_t{0}));
  for (const std::string_view field : slipRows ? SlipDetailBodyFields() : StatementBodyFields())
    state.body.set_value(field, Variant::Null());
}

void AddBlankBodyRow(PrintState& state) {
  state.body.addnew();
  ClearBodyRow(state);
  state.body.update();
}

void WriteSlipHeading(PrintState& state, int32_t mstOldId, int32_t date, int32_t dfhId,
                      int32_t denno) {
  // Rows with (date, slip id) of (401, 10), (401, 10), (401, 11) and (402, 12) for one party get
  // date and number, nothing, the number alone, and date and number again.
  const int16_t byDate = ConditionFlag(state, "SH_Bunrui");
  if (byDate == 0 && (mstOldId != state.lastMstOldId || date != state.lastDate)) {
    WriteDateAndNumber(state, date, denno);
    state.lastMstOldId = mstOldId;
    state.lastDate = date;
    state.lastDfhId = dfhId;
    state.lastDenno = denno;
  } else if (byDate != 0 && date != state.lastDate) {
    // In this order a change of party alone does not print the date again.
    WriteDateAndNumber(state, date, denno);
    state.lastDate = date;
    state.lastDfhId = dfhId;
    state.lastDenno = denno;
  } else if (dfhId != state.lastDfhId) {
    state.body.set_value("PrNDenno", Variant(denno));
    state.lastDfhId = dfhId;
    state.lastDenno = denno;
  }
}

void SkipToSeparatorLine(PrintState& state) {
  nuvrs::CWrapRs& detail = state.detail;
  while (!detail.is_eof() && Flag(*detail.get(), "NSstNo") != kSeparator)
    detail.next();
  if (!detail.is_eof() && state.detailFound == 0)
    detail.next();
}

void FetchNextStatement(PrintState& state) {
  if (!state.maker)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  // Received in locals first, so a failing call raises before the current statement is replaced.
  Variant mirror;
  Variant detail;
  framework::CheckComResult(state.maker->GetNextNSstDitlEx(1, &mirror, &detail));
  state.mirror = mirror;
  state.detail = detail;
  state.detail.dump();
}

int32_t IsStatementPrintable(const PrintState& state) {
  const ado::Recordset& mirror = *state.mirror.get();
  const Currency carryIn = Amount(mirror, "NSstSei");
  const Currency received = Amount(mirror, "NSstNyu") + Amount(mirror, "NSstNebiki");
  const Currency sales = Amount(mirror, "NSstKomi");
  // A carry-in of 500, 200 received and no sales leave 300, which SH_Jyoken1 0 suppresses. With
  // 500 received the balance is 0 and SH_Jyoken2 0 suppresses it.
  const Currency balance = carryIn - received + sales;
  if (carryIn == Currency() && received == Currency() && sales == Currency())
    return 0;
  if (ConditionFlag(state, "SH_Jyoken1") == 0 && sales == Currency() && balance != Currency())
    return 0;
  if (ConditionFlag(state, "SH_Jyoken2") == 0 && balance == Currency())
    return 0;
  return 1;
}

}  // namespace nsst

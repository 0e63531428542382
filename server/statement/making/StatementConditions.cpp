/*
 * Prepares the conditions a statement run works from. CopyConditionRecord detaches the caller's
 * row into a record of its own, CheckStatementKind refuses unknown kinds, and
 * MapStatementConditions translates the copy into the fields the statement query reads, looking up
 * the last balance date on the way. Check the kind before mapping, because the mapping treats
 * whatever is not billing as payment.
 */
#include "server/statement/making/StatementConditions.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/MethodArguments.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/StatementLayouts.h"

namespace nsst {
namespace {

using com::Variant;
using framework::CheckComResult;

constexpr int32_t kAfterEverySlip = 40001231;

// The date of the side's latest balance dated before the period starts; the 4-byte 0 without one.
Variant LatestBalanceDate(const StatementCall& call, int16_t kind, const Variant& periodStart) {
  // Sorting by descending date puts the wanted balance in the first row. For a start of 20240401
  // and balances of 20240229, 20240331 and 20240401, the result is 20240331, as the start itself
  // is outside the bound.
  auto balances =
      CreateOutside<components::ITableQueryFactory>(components::kClsidBalanceTableComponent);
  components::QueryConditionsPtr query;
  CheckComResult(Use(balances).GetRowQuery(database::kTableNZan, query));
  CheckComResult(Use(query).Equal("NZanDkbn", Variant(kind)));
  CheckComResult(query->UpperBound("NZanDate", periodStart, 0));
  CheckComResult(query->SortBy("NZanDate DESC"));
  ado::RecordsetPtr rows;
  CheckComResult(balances->Open(query.get(), call.userContext, 3, 3, 3, rows));
  // BOF and EOF together mean an empty set, on which MoveFirst would fail.
  if (!rows || (rows->IsBOF() && rows->IsEOF()))
    return Variant(int32_t{0});
  rows->MoveFirst();
  return rows->GetValue("NZanDate");
}

}  // namespace

nuvrs::CWrapRs CopyConditionRecord(framework::ErrorText& errorText, com::IDispatch* pSiji) {
  const ado::RecordsetPtr caller = framework::RecordsetArgument(pSiji);
  if (!caller)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  if (caller->RecordCount() == 0)
    Refuse(errorText, nuvnsstmaking::NSST_E_BAD_CONDITION, kBadConditionMessage);
  nuvrs::CWrapRs copy(MakeStatementLayout(kConditionLayout));
  // Copies the row under the caller's cursor, without moving to the first one.
  copy.add_1record(*caller);
  return copy;
}

void CheckStatementKind(framework::ErrorText& errorText, int16_t kind) {
  if (kind != nuvnsstmaking::kPaymentStatements && kind != nuvnsstmaking::kBillingStatements)
    Refuse(errorText, nuvnsstmaking::NSST_E_BAD_CONDITION, kBadConditionMessage);
}

nuvrs::CWrapRs MapStatementConditions(const StatementCall& call, int16_t kind,
                                      const nuvrs::CWrapRs& condition) {
  const ado::Recordset& c = *condition.get();
  nuvrs::CWrapRs mapped(MakeStatementLayout(kMappedConditionLayout));
  // The new row stays current after the update, so SummarizeParty can later overwrite its code
  // fields for one party at a time.
  mapped.addnew();
  mapped.set_value("sh_dkbn", Variant(kind));
  mapped.set_value("sh_requestday", c.GetValue("SH_Smb"));
  mapped.set_value("sh_contangodate", LatestBalanceDate(call, kind, c.GetValue("SH_Kikan_Start")));
  mapped.set_value("sh_startdate", c.GetValue("SH_Kikan_Start"));
  mapped.set_value("sh_enddate", c.GetValue("SH_Kikan_End"));
  mapped.set_value("sh_enddateex", Variant(kAfterEverySlip));
  mapped.set_value("sh_requestcode_from", c.GetValue("SH_Code_Start"));
  mapped.set_value("sh_requestcode_to", c.GetValue("SH_Code_End"));
  mapped.set_value("sh_ocdoldid", c.GetValue("SH_Ocd_OldID"));
  // Payment statements leave both paper fields as the new row holds them.
  if (kind == nuvnsstmaking::kBillingStatements) {
    // The same test as ReceiptsIncludeDiscounts in StatementSummary.cpp; keep the two in step.
    const bool paperAlone = Flag(c, "SH_Keitai") == 3 || Flag(c, "SH_Out") == 0;
    mapped.set_value("sh_paper_type", paperAlone ? Variant(int16_t{0}) : c.GetValue("SH_Only"));
    mapped.set_value("sh_paper_no", c.GetValue("SH_Yosi"));
  }
  // The cast keeps the value 2-byte; the conditional alone would yield an int.
  mapped.set_value("sh_order", Variant(static_cast<int16_t>(Flag(c, "SH_Bunrui") == 0 ? 0 : 1)));
  mapped.set_value("sh_nkn", c.GetValue("SH_Inji3"));
  mapped.set_value("sh_stddate", c.GetValue("SH_Kikan_End"));
  mapped.update();
  return mapped;
}

}  // namespace nsst

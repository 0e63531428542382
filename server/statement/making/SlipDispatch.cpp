/*
 * Walks a party's slip rows once, forward only, and turns them into statement lines.
 * WritePartySlips loops over slips: a customer heading if the customer changed, then
 * DispatchSlipRows, which consumes the slip's rows and leaves the cursor on the next slip. The
 * parts share the source cursor, the detail recordset and context.run, whose line counter and
 * subtotal carry over from slip to slip. CheckSeveralCustomers has to run for the party first,
 * since headings depend on the flag it sets. Rows of one slip, and slips of one customer, are
 * recognised only while they are adjacent.
 */
#include "server/statement/making/SlipDispatch.h"

#include <initializer_list>

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/making/ReceiptLines.h"
#include "server/statement/making/SalesSlipLines.h"
#include "server/statement/making/TotalLines.h"
#include "server/statement/making/TrailerLines.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;
using framework::CheckComResult;

bool IsMergingKind(int16_t ku) {
  return ku == 6 || ku == 10 || ku == 11;
}

// Adds the current source row's amount to the last line written when it is of slip `slip` and
// of one of `kinds`, and moves past it; false (nothing done) otherwise.
bool MergeNextRow(LineContext& context, ado::Recordset& source, int32_t slip,
                  std::initializer_list<int16_t> kinds) {
  // The slip check keeps a payment row at the start of the next slip out of this slip's line.
  if (source.IsEOF() || Long(source, "NDfNHedID") != slip)
    return false;
  const int16_t ku = Flag(source, "NDfKu");
  bool listed = false;
  for (const int16_t kind : kinds)
    listed = listed || ku == kind;
  if (!listed)
    return false;
  ado::Recordset& detail = *context.detail.get();
  // The line to extend is the last one in the detail, because the caller merges only right after a
  // row wrote its line. A line of 1000 followed by rows of 200 (kind 10) and 50 (kind 11) ends as
  // 1250 after two calls.
  detail.MoveLast();
  const Currency sum = ToAmount(detail, "NSstKingaku3") + ToAmount(source, "NDfKingaku");
  detail.SetValue("NSstKingaku3", Variant(sum));
  detail.Update();
  // Moving on here is what keeps the merged row from being dispatched again and getting its own
  // line.
  source.MoveNext();
  return true;
}

// One slip: its rows' lines, its trailer lines and its count towards the subtotal.
void DispatchSlipRows(LineContext& context, int16_t statementKind, int16_t era, int16_t taxKind,
                      int16_t kancyo, ado::Recordset& source) {
  // The cursor must be on a row here; WritePartySlips checks for the end before each call.
  const int32_t slip = ToLong(source, "NDfNHedID");
  SlipValues values;
  while (!source.IsEOF() && Long(source, "NDfNHedID") == slip) {
    // Compared after the switch to tell whether this row wrote a line; the default case, for one,
    // writes none.
    const int32_t linesBefore = context.run.lineCounter;
    switch (Flag(source, "NDfDkbn")) {
      case 10:
      case 50:
        AddSalesRowLine(context, statementKind, taxKind, kancyo, source);
        break;
      case 20:
      case 60:
        AddReceiptRowLine(context, statementKind, era, kancyo, source);
        break;
      default:
        break;
    }
    // Overwritten by each dispatched row, not summed, so the trailer and subtotal see the slip's
    // amounts as its last dispatched row gives them. Merged rows are passed over and leave these
    // values alone.
    values.kind = Flag(source, "NDfDkbn");
    values.destination = Long(source, "NDfhCykOldID");
    values.amount = ToAmount(source, "NDfhKingaku1");
    values.tax = ToAmount(source, "NDfhKingaku2");
    values.memo = TextOrEmpty(source, "NDfhTekmei");
    // Read before the cursor moves, since the merge below looks at the rows after this one.
    const int16_t ku = Flag(source, "NDfKu");
    source.MoveNext();
    // Only into a line this row wrote: never into a line of another row or slip.
    if (IsMergingKind(ku) && context.run.lineCounter != linesBefore &&
        MergeNextRow(context, source, slip, {10, 11})) {
      // Kinds 6, 10, 11 or 6, 11, 11 become one line. In 6, 11, 10 the last row stays and is
      // dispatched as a row of its own.
      MergeNextRow(context, source, slip, {11});
    }
  }
  const int16_t paper = ConditionFlag(context, "SH_Yosi");
  if (paper == 0 || paper == 3 || paper == 6)
    WriteSlipTrailerLines(context, statementKind, taxKind, values);
  // Receipt and payment slips do not count towards the subtotal, so a customer with only those has
  // nothing pending and gets no subtotal line.
  if (values.kind == 10 || values.kind == 50) {
    SubtotalState& subtotal = context.run.subtotal;
    ++subtotal.pending;
    subtotal.amount += values.amount;
    // Only tax kinds 2 and 3 add the slip's tax; for others the subtotal's tax stays as it was.
    if (taxKind == 2 || taxKind == 3)
      subtotal.tax += values.tax;
  }
}

void WriteCustomerHeadingIfChanged(LineContext& context, int16_t statementKind, int16_t taxKind,
                                   const ado::Recordset& source) {
  StatementRun& run = context.run;
  if (ConditionFlag(context, "SH_Out") == 15 || run.severalCustomers != -1)
    return;
  // The first customer has no predecessor to close, so only the heading is written.
  if (run.subtotal.headingsStarted == 0) {
    WriteCustomerHeadingLine(context, statementKind, source);
    run.currentCustomer = ToLong(source, "MasterOldID");
    run.subtotal.headingsStarted = 1;
    return;
  }
  if (Long(source, "MasterOldID") == run.currentCustomer)
    return;
  // The subtotal must come before the heading and before currentCustomer changes, as it closes the
  // customer whose slips were just written.
  if (run.subtotal.pending != 0)
    WriteSubtotalLine(context, statementKind, taxKind);
  WriteCustomerHeadingLine(context, statementKind, source);
  run.currentCustomer = ToLong(source, "MasterOldID");
}

}  // namespace

void CheckSeveralCustomers(LineContext& context, int16_t statementKind, int32_t partyOldId) {
  // Cleared first, so the early return and a party with one customer both leave 0 and not the flag
  // of an earlier party.
  context.run.severalCustomers = 0;
  if (ConditionFlag(context, "SH_Bunrui") != 0)
    return;
  const bool customers = statementKind == nuvnsstmaking::kBillingStatements;
  auto masters = CreateOutside<components::IMasterQuery>(
      customers ? components::kClsidCustomerMasterQueryComponent
                : components::kClsidSupplierMasterQueryComponent);
  components::QueryConditionsPtr query;
  CheckComResult(Use(masters).GetQuery(
      customers ? components::kQueryCustomers : components::kQuerySuppliers, query));
  CheckComResult(
      Use(query).Equal(customers ? "NTmsmOcdOldID" : "NRmsmOcdOldID", Variant(partyOldId)));
  CheckComResult(query->SetReferenceDate(ToLong(*context.condition.get(), "SH_Kikan_End")));
  ado::RecordsetPtr members;
  CheckComResult(masters->Open(query.get(), context.userContext, 3, 3, 1, members));
  if (members && members->RecordCount() > 1)
    context.run.severalCustomers = -1;
}

void WritePartySlips(LineContext& context, int16_t statementKind, int16_t era, int16_t taxKind,
                     int16_t kancyo, ado::Recordset& source) {
  // Each pass consumes at least one row, because the first row of a slip always matches its own
  // slip number, so the loop ends.
  while (!source.IsEOF()) {
    WriteCustomerHeadingIfChanged(context, statementKind, taxKind, source);
    DispatchSlipRows(context, statementKind, era, taxKind, kancyo, source);
  }
  // No later change of customer closes the last one, so its subtotal is written here. Slips are
  // counted without headings too, hence the test of both fields.
  const SubtotalState& subtotal = context.run.subtotal;
  if (subtotal.headingsStarted != 0 && subtotal.pending != 0)
    WriteSubtotalLine(context, statementKind, taxKind);
}

}  // namespace nsst

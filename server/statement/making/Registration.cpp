/*
 * Stores the statements of a run through the statement writer, or has the writer delete them.
 * Registration drives the making object as a producer: it starts the run, pulls blocks of
 * statement rows until the object reports the end, and sends each row to the writer as a summary
 * record and a rate record. The parties met on the way are remembered, and their slips are marked
 * billed only after the last statement is written. Failed calls are raised through CheckComResult,
 * which ends the work at that point.
 */
#include "server/statement/making/Registration.h"

#include <string>
#include <vector>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/making/RateSummary.h"
#include "server/statement/making/StatementConditions.h"
#include "server/statement/making/StatementPeriod.h"
#include "server/statement/making/StatementText.h"

namespace nsst {
namespace {

using com::Variant;
using framework::CheckComResult;

constexpr int32_t kBlock = 100;
constexpr int16_t kBilled = 1;
constexpr int16_t kNotPrinted = 0;

// The next block of statements through the object's own interface; its statement rows.
nuvrs::CWrapRs NextBlock(nuvnsstmaking::INUVONSstMaking& self) {
  // The call delivers statement rows and detail lines together; only the statement rows are used
  // here, and the lines are dropped.
  Variant statements;
  Variant lines;
  CheckComResult(self.GetNextNSstDitlEx(kBlock, &statements, &lines));
  return nuvrs::CWrapRs(statements);
}

}  // namespace

RegistrationConditions ReadConditions(const ado::Recordset& c) {
  RegistrationConditions r;
  r.identity = TextOrEmpty(c, "sh_identity");
  r.program = TextOrEmpty(c, "SH_Program");
  r.vendorType = ToShort(c, "sh_vendortype");
  r.closingDay = ToShort(c, "SH_Smb");
  r.keitai = ToShort(c, "SH_Keitai");
  r.start = ToLong(c, "SH_Kikan_Start");
  r.end = ToLong(c, "SH_Kikan_End");
  // Read by the tolerant reader because this field may be missing from the condition record.
  r.computerName = GetFieldTextIfExists(c, "SH_ComputerName");
  return r;
}

void CheckRegisteringUser(const StatementCall& call, const std::string& caller,
                          const ado::Recordset& condition) {
  // Statements are kept with the user who registered them: only the caller's own name.
  const std::string user = TextOrEmpty(condition, "SH_User");
  if (!user.empty() && user != caller)
    Refuse(call.errorText, nuvnsstmaking::NSST_E_BAD_CONDITION, kBadConditionMessage);
}

// The writer takes two records of the same layout, both built here from one statement row.
void RegisterOne(components::IStatementWriter& writer, const RegistrationConditions& r,
                 const std::string& user, int16_t kind, int16_t printed,
                 const ado::Recordset& row) {
  RateSummary rates;
  rates.Load(row);
  nuvrs::CWrapRs statement(MakeStatementLayout(kSummaryLayout));
  rates.AppendNMstRow(0, row, statement);
  nuvrs::CWrapRs rateRows(MakeStatementLayout(kSummaryLayout));
  // Group 0 goes in whatever its rate, so the rate record has at least one row.
  rates.AppendNMstRow(0, row, rateRows);
  for (size_t i = 1; i < kRateRoom; ++i) {
    // A group with rate 0 is skipped without ending the loop. Rates of 10, 8, 0 and 5 in groups 0
    // to 3, with 0 in the rest, give three rate rows, for groups 0, 1 and 3.
    if (rates.groups()[i].rate != com::Currency())
      rates.AppendNMstRow(i, row, rateRows);
  }
  // Both records are set back to their first row before the writer receives them.
  statement.first();
  rateRows.first();
  statement.dump();
  rateRows.dump();
  CheckComResult(writer.Execute(kind, r.keitai, printed, r.closingDay, r.start, r.end, user,
                                r.computerName, r.program, r.vendorType, r.identity,
                                statement.get(), rateRows.get()));
}

std::string GetFieldTextIfExists(const ado::Recordset& condition, std::string_view field) {
  const int32_t index = condition.FieldIndex(field);
  // The type is tested before the value is read, so a number in this field gives "" and not its
  // digits.
  if (index < 0 || condition.Field(index).type != ado::adWChar)
    return std::string();
  const Variant value = condition.GetValue(index);
  if (value.IsNull() || value.IsEmpty())
    return std::string();
  return Normalized(value.ToText());
}

int32_t RegisterStatements(const StatementCall& call, nuvnsstmaking::INUVONSstMaking& self,
                           const std::string& caller, int16_t kind,
                           const nuvrs::CWrapRs& condition) {
  // The three checks stand before the first object is created, so a refused request has started no
  // run.
  CheckStatementKind(call.errorText, kind);
  const ado::Recordset& c = *condition.get();
  CheckRegisteringUser(call, caller, c);
  CheckStatementPeriod(call, c);
  // Both servers are created before the run is computed; if either cannot be had, the call fails
  // before the first statement is written.
  const auto writer =
      CreateOutside<components::IStatementWriter>(components::kClsidStatementWriter);
  const auto slips = CreateOutside<nuvndfregist::INUVONDfRegist>(nuvndfregist::kClsidNUVONDfRegist);

  CheckComResult(self.CreateNSstDitlEx(kind, 0, condition.get()));
  nuvrs::CWrapRs block = NextBlock(self);
  if (!block.is_record_exist())
    return 0;
  // Converted once, ahead of the loop, so a condition that does not convert raises before the
  // first write.
  const RegistrationConditions r = ReadConditions(c);
  std::vector<int32_t> billed;
  // The block in hand is registered before the end is asked for, so the last block, which may be
  // short, is not lost. 250 parties can come as blocks of 100, 100 and 50.
  for (;;) {
    for (block.first(); !block.is_eof(); block.next()) {
      RegisterOne(Use(writer), r, caller, kind, kNotPrinted, *block.get());
      // Each new block replaces the rows of the one before, so the party numbers are collected
      // here for the marking below.
      billed.push_back(ToLong(*block.get(), "NSstNMstOcdOldID"));
    }
    // Starts as true, so the loop ends if the call succeeds without setting it.
    nuvnsstmaking::VariantBool end = com::VARIANT_TRUE;
    CheckComResult(self.get_EndOfDataEx(&end));
    if (end != com::VARIANT_FALSE)
      break;
    block = NextBlock(self);
  }
  for (const int32_t party : billed) {
    CheckComResult(Use(slips).UpdateRequestFlgForRequest(kind, r.start, r.end, party, kBilled,
                                                         r.program, r.vendorType, r.identity));
  }
  return 1;
}

void DeleteStatements(const StatementCall& call, int16_t kind, const ado::Recordset& condition) {
  CheckStatementKind(call.errorText, kind);
  const auto writer =
      CreateOutside<components::IStatementWriter>(components::kClsidStatementWriter);
  // All conditions are read and converted before the Delete call; a value that fails to convert
  // raises with nothing deleted.
  const std::string identity = Trimmed(condition, "sh_identity");
  const std::string program = Trimmed(condition, "SH_Program");
  const int16_t vendorType = ToShort(condition, "sh_vendortype");
  const std::string computerName = GetFieldTextIfExists(condition, "SH_ComputerName");
  const int32_t end = ToLong(condition, "SH_Kikan_End");
  const int32_t start = ToLong(condition, "SH_Kikan_Start");
  const int16_t closingDay = ToShort(condition, "SH_Smb");
  CheckComResult(Use(writer).Delete(kind, closingDay, start, end, computerName, program, vendorType,
                                    identity));
}

}  // namespace nsst

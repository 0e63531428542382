/*
 * Moves the print on to the next statement that may be printed and, for a normal issue, registers
 * each statement it meets on the way. NextParty expects a statement already fetched into mirror
 * and detail, and leaves both on their first rows for the page loop. RegisterPrintedStatement
 * works on the row in mirror, so it has to run before that row is cleared for the next fetch.
 */
#include "server/statement/print/PartyCursor.h"

#include <optional>
#include <string_view>

#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"
#include "platform/database/Transaction.h"
#include "server/framework/ComFailure.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/making/Registration.h"
#include "server/statement/making/StatementPeriod.h"
#include "server/statement/print/BodyRows.h"

namespace nsst {
namespace {

using framework::CheckComResult;

constexpr int16_t kIssued = 0;
constexpr int16_t kPrinted = -1;
constexpr int16_t kPassedOver = 0;
// The line kind that, on a party's first line, stands for a statement without lines.
constexpr int16_t kNoLines = 99;
constexpr int16_t kBilled = 1;
constexpr int16_t kBillingKind = 2;
constexpr int16_t kPaymentKind = 0;

bool DataEnded(PrintState& state) {
  if (!state.maker)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  nuvnsstmaking::VariantBool end = com::VARIANT_TRUE;
  CheckComResult(state.maker->get_EndOfDataEx(&end));
  return end != com::VARIANT_FALSE;
}

// Whether the party has lines, and whether its lines hold its own customer.
void MarkPartyLines(PrintState& state) {
  state.detail.first();
  // Refers to the recordset that state.detail moves through, so the reads in the loop below follow
  // its cursor.
  const ado::Recordset& detail = *state.detail.get();
  if (ConditionFlag(state, "SH_Out") == kFormEngineOutput) {
    // Form-engine rows are slip rows, where a MasterID of 0 on the first one means no lines;
    // detailFound is left as it was.
    state.hasBodyLines = state.detail.is_record_exist() && Long(detail, "MasterID") != 0 ? 1 : 0;
    return;
  }
  state.hasBodyLines = state.detail.is_record_exist() && Flag(detail, "NSstNo") != kNoLines ? 1 : 0;
  const int32_t ownCustomer = Long(*state.mirror.get(), "NSstNMstOcdOldID");
  state.detailFound = 0;
  for (; !state.detail.is_eof(); state.detail.next()) {
    if (Long(detail, "NSstNMstOldID") == ownCustomer) {
      state.detailFound = 1;
      break;
    }
  }
}

}  // namespace

int32_t NextParty(PrintState& state, const StatementCall& call, const std::string& caller) {
  const bool issued = ConditionFlag(state, "SH_Keitai") == kIssued;
  while (state.mirror.is_record_exist()) {
    if (IsStatementPrintable(state) != 0) {
      if (issued)
        RegisterPrintedStatement(state, call, caller, kPrinted);
      break;
    }
    // Must come before the init calls, which drop the row being registered. If two parties are
    // refused and the third accepted, the flags written are 0, 0 and -1.
    if (issued)
      RegisterPrintedStatement(state, call, caller, kPassedOver);
    state.mirror.init();
    state.detail.init();
    if (DataEnded(state))
      break;
    FetchNextStatement(state);
  }
  if (!state.mirror.is_record_exist())
    return 0;
  state.mirror.first();
  MarkPartyLines(state);
  // MarkPartyLines leaves the detail cursor on the own customer's line or past the end, and
  // printing has to begin at the first line.
  state.mirror.first();
  state.detail.first();
  return 1;
}

void RegisterPrintedStatement(PrintState& state, const StatementCall& call,
                              const std::string& caller, int16_t printed) {
  const ado::Recordset& condition = *state.condition.get();
  // The user and the period are checked before any component is created or row written, so a
  // refusal changes nothing.
  CheckRegisteringUser(call, caller, condition);
  CheckStatementPeriod(call, condition);
  const RegistrationConditions r = ReadConditions(condition);
  const int16_t kind = state.IsBilling() ? kBillingKind : kPaymentKind;
  state.mirror.first();
  const int32_t party = ToLong(*state.mirror.get(), "NSstNMstOcdOldID");
  const auto writer =
      CreateOutside<components::IStatementWriter>(components::kClsidStatementWriter);
  const auto slips = CreateOutside<nuvndfregist::INUVONDfRegist>(nuvndfregist::kClsidNUVONDfRegist);
  // The party's statement and its marks stand or fall together; parties before it stay.
  std::optional<database::Transaction> partyWrites;
  // The transaction exists only when the call has a current session. A failure in either write
  // raises before Commit is reached.
  if (const auto session = complus::CallScope::CurrentSession())
    partyWrites.emplace(*session);
  RegisterOne(Use(writer), r, caller, kind, printed, *state.mirror.get());
  CheckComResult(Use(slips).UpdateRequestFlgForRequest(kind, r.start, r.end, party, kBilled,
                                                       r.program, r.vendorType, r.identity));
  if (partyWrites)
    partyWrites->Commit();
}

}  // namespace nsst

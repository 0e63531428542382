/*
 * Two table queries fetch the stored header row and its lines, the identity component says what
 * the caller may do, and the answer is built from both. ReadSlip settles rights and state before
 * it makes the answer's recordsets, so a slip without a header still gets complete bits and two
 * empty layouts. Only a stored header goes on to the project cache, then ReadHeader, then
 * ReadDetailLines; the order matters because both readers take the loaded projects and the lines
 * also take the finished header. Failures leave as exceptions, so no half-filled SlipRead is
 * returned.
 */
#include "server/order/read/NJucReadSlip.h"

#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/tools/TextValues.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/RecordsetRows.h"
#include "server/framework/StepMessages.h"
#include "server/order/NJucReadInterface.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadHeader.h"
#include "server/order/read/NJucReadHeaderFields.h"
#include "server/order/read/NJucReadLines.h"
#include "server/order/read/NJucReadProjects.h"

namespace nuvnjucregist::read {
namespace {

using com::Variant;

// The rights query's program numbers of the two kinds.
constexpr int32_t kRightsOrderReceived = 11;
constexpr int32_t kRightsPurchaseOrder = 20;
// The check user is read into a work area of 512 characters (its terminator included).
constexpr size_t kCheckUserLength = 511;

// The approving user as the rights query is asked with it: at most 511 characters, normalised.
std::string CheckUser(const ado::Recordset& header) {
  // The cut comes before the normalising, so text past character 511 is lost even when normalising
  // shortens what remains.
  std::string user =
      com::text::Left(nuvtools::TextValue(header, "NJuchCheckUserID"), kCheckUserLength);
  nuvtools::NormalizeInPlace(user, nuvtools::kNormalizeTrim);
  return user;
}

}  // namespace

SlipRead ReadSlip(const OrderCall& call, framework::CPJManager& projects, const std::string& caller,
                  int32_t id, int16_t kind) {
  // No rights program is defined for other kinds: they are refused before anything is read.
  if (kind != kOrderReceivedSlip && kind != kPurchaseOrderSlip)
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kHeaderInfoMessage);

  const auto identity =
      call.Create<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  const auto slips =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);

  // Id and kind must both match: the id of a purchase order asked for as kind 80 finds no row and
  // reads as a missing slip.
  ado::RecordsetPtr stored = framework::ComponentQuery::Rows(*slips, database::kTableNJuch)
                                 .Equal("NJuchID", Variant(id))
                                 .Equal("NJuchDkbn", Variant(kind))
                                 .Open(call.userContext, 3, 3, 3);
  const bool hasHeader = framework::HasRows(stored.get());
  ado::RecordsetPtr storedLines;
  if (hasHeader) {
    // The line query takes NJuchID from the current row, so the cursor has to stand on the header
    // first.
    stored->MoveFirst();
    storedLines = framework::ComponentQuery::Rows(*slips, database::kTableNJucd)
                      .Equal("NJucdDkbn", Variant(kind))
                      .Equal("NJucdNHedID", stored->GetValue("NJuchID"))
                      .SortBy("NJucdEda")
                      .Open(call.userContext, 3, 3, 3);
  }

  SlipRead slip;
  slip.rights = kRightRead | kRightChange | kRightApprove;
  // Without a header storedLines is still null; the short circuit answers that case before the
  // lines are looked at.
  if (!hasHeader || !framework::HasRows(storedLines.get())) {
    slip.rights = kRightRead | kRightApprove;
    slip.state = kStateNoLines;
  }

  const std::string checkUser = hasHeader ? CheckUser(*stored) : std::string();
  int32_t granted = 0;
  // The rights are asked for even when the slip is missing, then with an empty check user, so the
  // bits below are settled for that case too.
  framework::CheckComResult(identity->GetRights(
      caller, kind == kOrderReceivedSlip ? kRightsOrderReceived : kRightsPurchaseOrder, checkUser,
      granted));
  // Bits are cleared and added, not assigned, so the findings combine. A header without lines
  // arrives with rights 5 and state 1; without the change right the rights stay 5 and the state
  // becomes 3.
  if ((granted & framework::kMayChange) == 0) {
    slip.rights &= ~kRightChange;
    slip.state |= kStateNoChangeRight;
  }
  if ((granted & framework::kMayApprove) == 0) {
    slip.rights &= ~kRightApprove;
    // A missing slip has an empty check user as well and therefore counts as unapproved.
    slip.state |= checkUser.empty() ? kStateUnapprovedNoRight : kStateApprovedNoRight;
  }
  if (hasHeader && nuvtools::LongValue(*stored, "NJuchCloseDate") != 0)
    slip.state |= kStateClosed;

  slip.header = EmptyLayout(call, "NJuchResult");
  slip.lines = EmptyLayout(call, "NJucdID");
  if (!hasHeader)
    return slip;

  LoadSlipProjects(call, projects, *stored, *storedLines, ProjectColumns::Order);
  ReadHeader(call, projects, *slip.header, *stored, kind == kOrderReceivedSlip);
  // ReadDetailLines is handed the header recordset itself, so it must stand on the row just built.
  slip.header->MoveFirst();
  ReadDetailLines(call, projects, *slip.lines, *storedLines, *slip.header);
  // ADO raises an error for MoveFirst on an empty recordset, and a header without lines is a valid
  // answer.
  if (framework::HasRows(slip.lines.get()))
    slip.lines->MoveFirst();
  slip.header->MoveFirst();
  return slip;
}

}  // namespace nuvnjucregist::read

#include "server/shipment/read/NSykReadSlip.h"

#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextNormalizer.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/NSykReadInterface.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadHeader.h"
#include "server/shipment/read/NSykReadLines.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Variant;

// An approving or closing user is read into a work area of 512 characters (its terminator
// included).
constexpr size_t kUserLength = 511;

// A user id of the header as the rights query is asked with it: at most 511 characters,
// normalised (trimmed, control characters removed).
std::string UserOf(const ado::Recordset& header, std::string_view column) {
  std::string user = com::text::Left(Trimmed(header, column), kUserLength);
  nuvtools::NormalizeInPlace(user, nuvtools::kNormalizeTrim);
  return user;
}

// The lowest NDfhYmd1 among the sales slips made from shipment slip `shipmentId` (kind 50,
// condition class 0 or 1) in the current (2005) and the past (2031) sales tables; 0 when none.
int32_t EarliestSalesDate(const ShipmentCall& call, const Variant& shipmentId) {
  const auto sales =
      call.Create<components::ITableQueryFactory>(components::kClsidSalesSlipTableComponent);
  int32_t earliest = 0;
  for (const int32_t table : {database::kTableNDfh, database::kTableOldNDfh}) {
    const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*sales, table)
                                       .Equal("NDfhDkbn", Variant(kSalesSlip))
                                       .Equal("NDfhNSykhID", shipmentId)
                                       .OneOf("NDfhConditionClass", Variant(int16_t{0}))
                                       .OneOf("NDfhConditionClass", Variant(int16_t{1}))
                                       .SortBy(" NDfhYmd1 ASC ")
                                       .Open(call.userContext, 3, 3, 3);
    if (rows->RecordCount() <= 0)
      continue;
    rows->MoveFirst();
    const int32_t date = nuvtools::LongValue(*rows, "NDfhYmd1");
    if (earliest == 0 || date <= earliest)
      earliest = date;
  }
  return earliest;
}

// The rights and state words from the slip's completeness, approval and close stamps and the
// caller's rights.
void RightsAndState(StoredSlip& slip, components::IUserIdentityLookup& identity,
                    const std::string& caller, const ado::Recordset& header, bool hasLines) {
  slip.rights = kRightRead | kRightChange | kRightApprove;
  slip.state = 0;
  if (!hasLines) {
    slip.rights &= ~kRightChange;
    slip.state |= kStateNoLines;
  }
  const std::string approver = UserOf(header, "NSykhCheckUserID");
  const std::string closer = UserOf(header, "NSykhCloseUserID");
  if (!approver.empty())
    slip.state |= kStateApproved;
  if (!closer.empty())
    slip.state |= kStateClosed;

  // One read answers the change, approve and close checks: the rights do not depend on the stamp.
  int32_t granted = 0;
  framework::CheckComResult(identity.GetRights(caller, kRightsProgramShipment, approver, granted));
  if ((granted & framework::kMayChange) == 0) {
    slip.rights &= ~kRightChange;
    slip.state |= kStateNoChangeRight;
  }
  if ((granted & framework::kMayApprove) == 0) {
    slip.rights &= ~kRightApprove;
    if (approver.empty())
      slip.state |= kStateMayNotApprove;
  }
  if ((granted & framework::kMayClose) == 0 && closer.empty())
    slip.state |= kStateMayNotClose;
}

}  // namespace

StoredSlip ReadStoredSlip(const ShipmentCall& call, const std::string& caller, int32_t id,
                          int16_t kind) {
  const auto identity =
      call.Create<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  const auto slips =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);

  const ado::RecordsetPtr stored = framework::ComponentQuery::Rows(*slips, database::kTableNSykh)
                                       .Equal("NSykhID", Variant(id))
                                       .Equal("NSykhDkbn", Variant(kind))
                                       .Open(call.userContext, 3, 3, 3);
  // A slip deleted or replaced since the screen listed it: a refusal the clerk can read, not
  // an empty slip nor a recordset error further on.
  if (stored->RecordCount() <= 0)
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
  stored->MoveFirst();
  const Variant shipmentId = stored->GetValue("NSykhID");
  const ado::RecordsetPtr storedLines =
      framework::ComponentQuery::Rows(*slips, database::kTableNSykd)
          .Equal("NsykdDkbn", Variant(kind))
          .Equal("NSykdNHedID", shipmentId)
          .SortBy("NSykdEda")
          .Open(call.userContext, 3, 3, 3);

  StoredSlip slip;
  slip.earliestSalesDate = EarliestSalesDate(call, shipmentId);
  RightsAndState(slip, *identity, caller, *stored, storedLines->RecordCount() > 0);

  call.base.LoadSlipProjects(*stored, *storedLines, SlipFamily::Shipment);
  slip.header = EmptyLayout(call, "NSykhResult");
  FillHeaderResult(call, *slip.header, *stored);
  slip.header->MoveFirst();
  slip.lines = EmptyLayout(call, "NSykdID");
  FillDetailResult(call, *slip.lines, *storedLines, *slip.header);
  if (slip.lines->RecordCount() > 0)
    slip.lines->MoveFirst();
  slip.header->MoveFirst();
  return slip;
}

}  // namespace nuvnsykregist::read

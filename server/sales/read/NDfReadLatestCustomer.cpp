/*
 * Brings the header of a customer slip up to date with the masters. The entry point builds a
 * refresh object for the one call and runs RefreshAll on it; the class here supplies the
 * customer's side through overrides: which arrival date counts, whether the customer holds on it,
 * and how the destination is written. For sales slips it also compares the slip's date with that
 * of the linked shipment, and a conflict raises an error.
 */
#include "server/sales/read/NDfReadLatestCustomer.h"

#include <optional>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadLatestHeaderParts.h"
#include "server/sales/read/NDfReadLatestPartner.h"
#include "server/sales/read/NDfReadPartnerPeriods.h"
#include "server/sales/read/NDfReadProductLine.h"

namespace nuvndfregist::latest {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

constexpr std::string_view kShipmentBeforeSalesMessage = kSalesBeforeShipmentMessage;

bool ValidOn(const ado::Recordset& customer, int32_t date) {
  return PeriodHolds(LongValue(customer, "NTmsmRealStartDate"),
                     LongValue(customer, "NTmsmRealEndDate"), date);
}

class CustomerHeaderRefresh : public PartnerHeaderRefresh {
 public:
  explicit CustomerHeaderRefresh(ReadCall& call) : PartnerHeaderRefresh(call, kCustomerParty) {}

 private:
  // A sales slip whose arrival date NDfhYmd3 is set and differs from its date.
  std::optional<int32_t> ArrivalDate(const ado::Recordset& header) override {
    // Other slip kinds leave here, so they have no separate arrival date and skip the shipment
    // check as well.
    if (ShortValue(header, "NDfhDkbn") != kSalesSlip)
      return std::nullopt;
    std::optional<int32_t> arrival;
    const int32_t arrivalDate = LongValue(header, "NDfhYmd3");
    // A slip dated the 10th that arrives on the 12th answers the 12th; arriving on the 10th, or
    // with no arrival date, it answers nullopt.
    if (arrivalDate != 0 && arrivalDate != LongValue(header, "NDfhYmd1"))
      arrival = arrivalDate;
    // Runs even when there is no separate arrival date. This is the only call of the check in this
    // class, so dropping it would let a sales slip predate its shipment.
    CheckShipmentDate(header);
    return arrival;
  }

  bool HoldsOnArrival(const ado::Recordset& customer, int32_t arrival) override {
    // Both tests must pass; the customer's own dates are looked at only when the period check
    // returns exactly 1.
    return CheckCustomerPeriods(call_, customer, arrival) == 1 && ValidOn(customer, arrival);
  }

  // A sales slip may not be dated before the shipment it was made from.
  void CheckShipmentDate(const ado::Recordset& header) {
    const int32_t shipment = LongValue(header, "NDfhNSykhID");
    if (shipment == 0)
      return;
    auto shipments = CreateComponent<components::ITableQueryFactory>(
        components::kClsidShipmentSlipTableComponent, call_.errorText);
    ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*shipments, database::kTableNSykh)
                                 .Equal("NSykhDkbn", Variant(kShipmentSlip))
                                 .Equal("NSykhID", Variant(shipment))
                                 .Open(call_.userContext, 3, 3, 3);
    // A shipment id that finds no row of the shipment kind passes the check without an error.
    if (rows->RecordCount() == 0)
      return;
    rows->MoveFirst();
    // Equal dates are accepted; only an earlier sales date is refused.
    if (LongValue(header, "NDfhYmd1") < LongValue(*rows, "NSykhYmd1"))
      RaiseStep(call_.errorText, NDFREG_E_HEAD_INFO, kShipmentBeforeSalesMessage);
  }

  void WriteDestination(ado::Recordset& result, const ado::Recordset& header, int32_t date,
                        std::optional<int32_t> arrival) override {
    CopyColumn(result, header, "NDfhTekOldID");
    CopyColumn(result, header, "NDfhCykOldID");
    // With no destination id, the destination columns come from the given header and are not
    // looked up or cleared.
    if (LongValue(header, "NDfhCykOldID") == 0) {
      CopyColumns(result, header, columns::kNDfhCustomerDestinationCopies);
      return;
    }
    ado::RecordsetPtr destination = partners_.At(LongValue(result, "NDfhCykOldID"), date);
    // The lookup covers the slip date; a separate arrival date must fall within the destination's
    // dates too, or it is dropped.
    if (destination && arrival && !ValidOn(*destination, *arrival))
      destination = nullptr;
    // The id goes to 0 along with the columns that the next call resets, so no id is left without
    // its destination.
    if (!destination)
      result.SetValue("NDfhCykOldID", Variant(int32_t{0}));
    WriteDestinationColumns(result, destination.get());
  }
};

}  // namespace

com::HRESULT RefreshCustomerHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& header) {
  return CustomerHeaderRefresh(call).RefreshAll(result, header);
}

}  // namespace nuvndfregist::latest

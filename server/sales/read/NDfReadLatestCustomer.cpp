#include "server/sales/read/NDfReadLatestCustomer.h"

#include <optional>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadLatestHeaderParts.h"
#include "server/sales/read/NDfReadLatestStaff.h"
#include "server/sales/read/NDfReadPartnerPeriods.h"
#include "server/sales/read/NDfReadPartyColumns.h"
#include "server/sales/read/NDfReadProductLine.h"

namespace nuvndfregist::latest {
namespace {

using com::Variant;

constexpr std::string_view kShipmentBeforeSalesMessage =
    "売上日が出荷日よりも前に指定されています。";
constexpr int16_t kSalesSlip = 50;
constexpr int16_t kShipmentSlipKind = 25;
// Billing statements of customers.
constexpr int16_t kCustomerSide = 2;

constexpr std::string_view kPartyCopies[] = {"NDfhMatchPersonLastName",
                                             "NDfhMatchPerson1stName",
                                             "NDfhContactZipCode",
                                             "NDfhContactAddress1",
                                             "NDfhContactTav",
                                             "NDfhContactTel",
                                             "NDfhContactFax",
                                             "NDfhContactEMail",
                                             "NDfhNTmsmKeisyo",
                                             "NDfhNTmsmBno",
                                             "NDfhNTmsmKake",
                                             "NDfhNTmsmKan",
                                             "NDfhNTmsmSmb",
                                             "NDfhNTmsmHasu",
                                             "NDfhTax",
                                             "NDfhNTmsmKai1",
                                             "NDfhNTmsmKancyo",
                                             "NDfhNTmsmNJisya",
                                             "NDfhNTmsmNYosi",
                                             "NDfhNTmsmOcdOldID",
                                             "NDfhNTmsmOcd",
                                             "NDfhNTmsmDeliveryDays"};
constexpr std::string_view kDestinationCopies[] = {"NDfhNTmsm3Tcd", "NDfhMatch3PersonLastName",
                                                   "NDfhMatch3Person1stName",
                                                   "NDfhNTmsm3DeliveryDays"};

bool BillsThroughAnother(const ado::Recordset& customer) {
  // Compared as stored: a billing id of another type counts as another customer.
  return !(customer.GetValue("NTmsmOldID") == customer.GetValue("NTmsmOcdOldID"));
}

bool ValidOn(const ado::Recordset& customer, int32_t date) {
  return PeriodHolds(LongValue(customer, "NTmsmRealStartDate"),
                     LongValue(customer, "NTmsmRealEndDate"), date);
}

class CustomerHeaderRefresh {
 public:
  explicit CustomerHeaderRefresh(ReadCall& call)
      : call_(call),
        customers_(CreateComponent<components::ICustomerLookup>(
            components::kClsidCustomerLookupComponent, call.errorText)),
        employees_(CreateComponent<components::IEmployeeReader>(
            components::kClsidEmployeeReaderComponent, call.errorText)),
        departments_(CreateComponent<components::IMasterQuery>(
            components::kClsidDepartmentMasterComponent, call.errorText)),
        statements_(CreateComponent<components::IBillingStatement>(
            components::kClsidBillingStatementComponent, call.errorText)) {}

  void RefreshRow(ado::Recordset& result, const ado::Recordset& header) {
    const int16_t kind = ShortValue(header, "NDfhDkbn");
    std::optional<int32_t> arrival;
    if (kind == kSalesSlip) {
      const int32_t arrivalDate = LongValue(header, "NDfhYmd3");
      if (arrivalDate != 0 && arrivalDate != LongValue(header, "NDfhYmd1"))
        arrival = arrivalDate;
      CheckShipmentDate(header);
    }

    result.AddNew();
    CopyColumns(result, header, kHeadColumns);
    const int32_t date = LongValue(result, "NDfhYmd1");

    ado::RecordsetPtr customer = CustomerAt(*customers_, LongValue(result, "NDfhLink1OldID"), date);
    const bool current = customer && IsCurrent(*customer, kind, date, arrival);
    WriteParty(result, header, current ? customer.get() : nullptr, kind, date);

    result.SetValue("NDfhNSstTo", Variant(int32_t{0}));
    const int32_t end =
        LatestStatementEnd(*statements_, kCustomerSide, LongValue(result, "NDfhNTmsmOcdOldID"));
    if (end != 0)
      result.SetValue("NDfhNSstTo", Variant(end));

    CopyColumns(result, header, kLinkColumns);
    RefreshPersonInCharge(call_, *employees_, result, date, arrival);
    CopyColumn(result, header, "NDfhBmnOldID");
    RefreshDepartment(call_, *departments_, result, date, arrival);
    WriteDestination(result, header, date, arrival);
    CopyColumns(result, header, kMiddleColumns);
    WriteHeaderProjects(call_, result, header);
    CopyColumns(result, header, kTailColumns);
    result.Update();
  }

 private:
  // A sales slip may not be dated before the shipment it was made from.
  void CheckShipmentDate(const ado::Recordset& header) {
    const int32_t shipment = LongValue(header, "NDfhNSykhID");
    if (shipment == 0)
      return;
    auto shipments = CreateComponent<components::ITableQueryFactory>(
        components::kClsidShipmentSlipTableComponent, call_.errorText);
    ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*shipments, database::kTableNSykh)
                                 .Equal("NSykhDkbn", Variant(kShipmentSlipKind))
                                 .Equal("NSykhID", Variant(shipment))
                                 .Open(call_.userContext, 3, 3, 3);
    if (rows->RecordCount() == 0)
      return;
    rows->MoveFirst();
    if (LongValue(header, "NDfhYmd1") < LongValue(*rows, "NSykhYmd1"))
      RaiseStep(call_.errorText, NDFREG_E_HEAD_INFO, kShipmentBeforeSalesMessage);
  }

  bool IsCurrent(const ado::Recordset& customer, int16_t kind, int32_t date,
                 std::optional<int32_t> arrival) {
    if (CheckCustomerPeriods(call_, customer, date) != 1)
      return false;
    if (kind == kSalesSlip && BillsThroughAnother(customer)) {
      ado::RecordsetPtr billing =
          CustomerAt(*customers_, LongValue(customer, "NTmsmOcdOldID"), date);
      if (!billing || CheckCustomerPeriods(call_, *billing, date) != 1)
        return false;
    }
    // The billing customer is not asked about the arrival date.
    return !arrival ||
           (CheckCustomerPeriods(call_, customer, *arrival) == 1 && ValidOn(customer, *arrival));
  }

  void WriteParty(ado::Recordset& result, const ado::Recordset& header,
                  const ado::Recordset* customer, int16_t kind, int32_t date) {
    if (customer == nullptr) {
      SetText(result, "NDfhNTmsmTcd", "");
      CopyColumns(result, header, kPartyCopies);
      return;
    }
    CopyPairs(result, *customer, kCustomerNames);
    SetText(result, "NDfhContactAddress1",
            TrimmedBoth(*customer, "NTmsmAdoj") + TrimmedBoth(*customer, "NTmsmTav") +
                TrimmedBoth(*customer, "NTmsmAddress"));
    CopyPairs(result, *customer, kCustomerContact);
    if (kind != kSalesSlip || !BillsThroughAnother(*customer))
      return;
    if (ado::RecordsetPtr billing =
            CustomerAt(*customers_, LongValue(*customer, "NTmsmOcdOldID"), date))
      CopyPairs(result, *billing, kBillingTerms);
  }

  void WriteDestination(ado::Recordset& result, const ado::Recordset& header, int32_t date,
                        std::optional<int32_t> arrival) {
    CopyColumn(result, header, "NDfhTekOldID");
    CopyColumn(result, header, "NDfhCykOldID");
    if (LongValue(header, "NDfhCykOldID") == 0) {
      CopyColumns(result, header, kDestinationCopies);
      return;
    }
    ado::RecordsetPtr destination =
        CustomerAt(*customers_, LongValue(result, "NDfhCykOldID"), date);
    if (!destination || (arrival && !ValidOn(*destination, *arrival))) {
      SetText(result, "NDfhNTmsm3Tcd", "");
      result.SetValue("NDfhCykOldID", Variant(int32_t{0}));
      SetText(result, "NDfhMatch3PersonLastName", "");
      SetText(result, "NDfhMatch3Person1stName", "");
      result.SetValue("NDfhNTmsm3DeliveryDays", Variant(int32_t{0}));
      return;
    }
    CopyMasterValue(result, "NDfhNTmsm3Tcd", *destination, "NTmsmTcd");
    CopyMasterValue(result, "NDfhMatch3PersonLastName", *destination, "NTmsmPersonLastName");
    CopyMasterValue(result, "NDfhMatch3Person1stName", *destination, "NTmsmPerson1stName");
    CopyMasterValue(result, "NDfhNTmsm3DeliveryDays", *destination, "NTmsmDeliveryDays");
  }

  ReadCall& call_;
  com::ComPtr<components::ICustomerLookup> customers_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> departments_;
  com::ComPtr<components::IBillingStatement> statements_;
};

}  // namespace

com::HRESULT RefreshCustomerHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& header) {
  CustomerHeaderRefresh refresh(call);
  header.MoveFirst();
  const int32_t rows = header.RecordCount();
  for (int32_t i = 0; i < rows; ++i, header.MoveNext())
    refresh.RefreshRow(result, header);
  return com::S_OK;
}

}  // namespace nuvndfregist::latest

#include "server/sales/read/NDfReadLatestSupplier.h"

#include <optional>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadLatestHeaderParts.h"
#include "server/sales/read/NDfReadLatestStaff.h"
#include "server/sales/read/NDfReadPartnerPeriods.h"
#include "server/sales/read/NDfReadPartyColumns.h"

namespace nuvndfregist::latest {
namespace {

using com::Variant;

constexpr int16_t kPurchaseSlip = 10;
// Payment statements of suppliers.
constexpr int16_t kSupplierSide = 0;

constexpr std::string_view kPartyCopies[] = {"NDfhMatchPersonLastName",
                                             "NDfhMatchPerson1stName",
                                             "NDfhContactZipCode",
                                             "NDfhContactAddress1",
                                             "NDfhContactTav",
                                             "NDfhContactTel",
                                             "NDfhContactFax",
                                             "NDfhContactEMail",
                                             "NDfhNTmsmKeisyo",
                                             "NDfhNTmsmKan",
                                             "NDfhNTmsmSmb",
                                             "NDfhNTmsmHasu",
                                             "NDfhTax",
                                             "NDfhNTmsmKai1",
                                             "NDfhNTmsmOcdOldID",
                                             "NDfhNTmsmOcd"};
// Customer terms a supplier has not: always the client's.
constexpr std::string_view kCustomerTerms[] = {"NDfhNTmsmBno", "NDfhNTmsmKake", "NDfhNTmsmKancyo",
                                               "NDfhNTmsmNJisya", "NDfhNTmsmNYosi"};
constexpr std::string_view kDestinationCopies[] = {"NDfhTekOldID", "NDfhCykOldID", "NDfhNTmsm3Tcd",
                                                   "NDfhMatch3PersonLastName",
                                                   "NDfhMatch3Person1stName"};
constexpr std::string_view kDeliveryDays[] = {"NDfhNTmsmDeliveryDays", "NDfhNTmsm3DeliveryDays"};

bool PaidThroughAnother(const ado::Recordset& supplier) {
  return !(supplier.GetValue("NRmsmOldID") == supplier.GetValue("NRmsmOcdOldID"));
}

class SupplierHeaderRefresh {
 public:
  explicit SupplierHeaderRefresh(ReadCall& call)
      : call_(call),
        suppliers_(CreateComponent<components::ISupplierLookup>(
            components::kClsidSupplierLookupComponent, call.errorText)),
        employees_(CreateComponent<components::IEmployeeReader>(
            components::kClsidEmployeeReaderComponent, call.errorText)),
        departments_(CreateComponent<components::IMasterQuery>(
            components::kClsidDepartmentMasterComponent, call.errorText)),
        statements_(CreateComponent<components::IBillingStatement>(
            components::kClsidBillingStatementComponent, call.errorText)),
        customers_(CreateComponent<components::ICustomerLookup>(
            components::kClsidCustomerLookupComponent, call.errorText)) {}

  void RefreshRow(ado::Recordset& result, const ado::Recordset& header) {
    result.AddNew();
    CopyColumns(result, header, kHeadColumns);
    const int32_t date = LongValue(result, "NDfhYmd1");
    const int16_t kind = ShortValue(result, "NDfhDkbn");

    ado::RecordsetPtr supplier = SupplierAt(*suppliers_, LongValue(result, "NDfhLink1OldID"), date);
    const bool current = supplier && IsCurrent(*supplier, kind, date);
    WriteParty(result, header, current ? supplier.get() : nullptr, kind, date);
    CopyColumns(result, header, kCustomerTerms);

    result.SetValue("NDfhNSstTo", Variant(int32_t{0}));
    const int32_t end =
        LatestStatementEnd(*statements_, kSupplierSide, LongValue(result, "NDfhNTmsmOcdOldID"));
    if (end != 0)
      result.SetValue("NDfhNSstTo", Variant(end));

    CopyColumns(result, header, kLinkColumns);
    RefreshPersonInCharge(call_, *employees_, result, date, std::nullopt);
    CopyColumn(result, header, "NDfhBmnOldID");
    RefreshDepartment(call_, *departments_, result, date, std::nullopt);
    CopyColumns(result, header, kDestinationCopies);
    if (kind == kPurchaseSlip)
      WriteOrderDestination(result);
    CopyColumns(result, header, kMiddleColumns);
    WriteHeaderProjects(call_, result, header);
    CopyColumns(result, header, kTailColumns);
    CopyColumns(result, header, kDeliveryDays);
    result.Update();
  }

 private:
  bool IsCurrent(const ado::Recordset& supplier, int16_t kind, int32_t date) {
    if (CheckSupplierPeriods(call_, supplier, date) != 1)
      return false;
    if (kind != kPurchaseSlip || !PaidThroughAnother(supplier))
      return true;
    ado::RecordsetPtr payee = SupplierAt(*suppliers_, LongValue(supplier, "NRmsmOcdOldID"), date);
    return payee && CheckSupplierPeriods(call_, *payee, date) == 1;
  }

  void WriteParty(ado::Recordset& result, const ado::Recordset& header,
                  const ado::Recordset* supplier, int16_t kind, int32_t date) {
    if (supplier == nullptr) {
      SetText(result, "NDfhNTmsmTcd", "");
      CopyColumns(result, header, kPartyCopies);
      return;
    }
    CopyPairs(result, *supplier, kSupplierNames);
    SetText(result, "NDfhContactAddress1",
            TrimmedBoth(*supplier, "NRmsmAdoj") + TrimmedBoth(*supplier, "NRmsmTav") +
                TrimmedBoth(*supplier, "NRmsmAddress"));
    CopyPairs(result, *supplier, kSupplierContact);
    if (kind != kPurchaseSlip || !PaidThroughAnother(*supplier))
      return;
    if (ado::RecordsetPtr payee =
            SupplierAt(*suppliers_, LongValue(*supplier, "NRmsmOcdOldID"), date))
      CopyPairs(result, *payee, kPayeeTerms);
  }

  // A purchase delivers where its order said, as that order's date knew the destination.
  void WriteOrderDestination(ado::Recordset& result) {
    const std::optional<OrderHeader> order =
        GetOrderHeader(call_, LongValue(result, "NDfhNJuchID"));
    if (!order || order->directDeliveryOldId <= 0)
      return;
    ado::RecordsetPtr destination =
        CustomerAt(*customers_, order->directDeliveryOldId, order->date);
    if (!destination)
      return;
    result.SetValue("NDfhCykOldID", Variant(order->directDeliveryOldId));
    CopyMasterValue(result, "NDfhNTmsm3Tcd", *destination, "NTmsmTcd");
    CopyMasterValue(result, "NDfhMatch3PersonLastName", *destination, "NTmsmPersonLastName");
    CopyMasterValue(result, "NDfhMatch3Person1stName", *destination, "NTmsmPerson1stName");
  }

  ReadCall& call_;
  com::ComPtr<components::ISupplierLookup> suppliers_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> departments_;
  com::ComPtr<components::IBillingStatement> statements_;
  com::ComPtr<components::ICustomerLookup> customers_;
};

}  // namespace

com::HRESULT RefreshSupplierHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& header) {
  SupplierHeaderRefresh refresh(call);
  header.MoveFirst();
  const int32_t rows = header.RecordCount();
  for (int32_t i = 0; i < rows; ++i, header.MoveNext())
    refresh.RefreshRow(result, header);
  return com::S_OK;
}

}  // namespace nuvndfregist::latest

#include "server/sales/read/NDfReadCustomerHeader.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadPartyColumns.h"

namespace nuvndfregist {
namespace {

using com::Variant;

void CopyPairs(ado::Recordset& result, const ado::Recordset& master,
               std::span<const ColumnPair> pairs) {
  for (const ColumnPair& pair : pairs)
    CopyMasterValue(result, pair.result, master, pair.master);
}

// The customer valid on `date`, or null when it has no row then.
ado::RecordsetPtr CustomerAt(components::ICustomerLookup& customers, int32_t oldId, int32_t date) {
  ado::RecordsetPtr row;
  framework::CheckComResult(customers.ReadCustomer(oldId, date, row));
  if (!row || row->RecordCount() == 0)
    return nullptr;
  row->MoveFirst();
  return row;
}

class CustomerHeaderReader {
 public:
  CustomerHeaderReader(ReadCall& call, int16_t kind, int16_t mode)
      : call_(call),
        kind_(kind),
        mode_(mode),
        customers_(CreateComponent<components::ICustomerLookup>(
            components::kClsidCustomerLookupComponent, call.errorText)),
        employees_(CreateComponent<components::IEmployeeReader>(
            components::kClsidEmployeeReaderComponent, call.errorText)),
        departments_(CreateComponent<components::IMasterQuery>(
            components::kClsidDepartmentMasterComponent, call.errorText)),
        statements_(CreateComponent<components::IBillingStatement>(
            components::kClsidBillingStatementComponent, call.errorText)) {}

  void ReadRow(ado::Recordset& result, const ado::Recordset& stored) {
    result.SetValue("NDfhResult", Variant(int32_t{0}));
    result.SetValue("NDfhPast", Variant(mode_));
    CopyColumns(result, stored, kHeaderKeyColumns);
    const int32_t date = LongValue(stored, "NDfhYmd1");

    WriteParty(result, stored, date);
    WriteStatementEnd(result);
    WriteLinkedSlips(result, stored);
    CopyColumn(result, stored, "NDfhTanmei");
    CopyColumn(result, stored, "NDfhTanOldID");
    WriteEmployee(*employees_, result, LongValue(stored, "NDfhTanOldID"), date);
    CopyColumn(result, stored, "NDfhBmnOldID");
    WriteDepartment(call_, *departments_, result, LongValue(stored, "NDfhBmnOldID"), date);
    CopyColumn(result, stored, "NDfhTekOldID");
    CopyColumn(result, stored, "NDfhCykOldID");
    WriteDirectDelivery(result, LongValue(stored, "NDfhCykOldID"), date);
    CopyColumns(result, stored, kHeaderMiddleColumns);
    result.SetValue("NDfhMark", Variant(int16_t{0}));
    WriteHeaderProjects(call_, result, stored);
    CopyColumns(result, stored, kHeaderTailColumns);
  }

 private:
  void WriteParty(ado::Recordset& result, const ado::Recordset& stored, int32_t date) {
    const int32_t partner = LongValue(stored, "NDfhLink1OldID");
    ado::RecordsetPtr customer = CustomerAt(*customers_, partner, date);
    if (!customer)
      RaiseMissingPartner(call_, "得意先", partner, date);
    CopyPairs(result, *customer, kCustomerNames);
    SetText(result, "NDfhContactAddress1",
            JoinedAddress(*customer, "NTmsmAdoj", "NTmsmTav", "NTmsmAddress"));
    CopyPairs(result, *customer, kCustomerContact);

    // On a sales slip the terms are those of the customer who is billed; kinds 30 and 60 keep
    // the customer's own.
    if (kind_ != 50)
      return;
    const int32_t billing = LongValue(*customer, "NTmsmOcdOldID");
    if (billing == LongValue(*customer, "NTmsmOldID"))
      return;
    if (ado::RecordsetPtr billed = CustomerAt(*customers_, billing, date))
      CopyPairs(result, *billed, kBillingTerms);
  }

  void WriteStatementEnd(ado::Recordset& result) {
    result.SetValue("NDfhNSstTo", Variant(int32_t{0}));
    const int32_t end = LatestStatementEnd(*statements_, 2, LongValue(result, "NDfhNTmsmOcdOldID"));
    if (end != 0)
      result.SetValue("NDfhNSstTo", Variant(end));
  }

  void WriteLinkedSlips(ado::Recordset& result, const ado::Recordset& stored) {
    CopyColumn(result, stored, "NDfhNMithID");
    const int32_t source = LongValue(stored, "NDfhNMithID");
    int32_t sourceNumber = 0;
    if (kind_ == 50) {
      sourceNumber = EstimateSlipNumber(call_, source);
    } else if (kind_ == 30 || kind_ == 60) {
      sourceNumber = SalesSideSlipNumber(call_, source);
    }
    result.SetValue("NDfhNMithDenno", Variant(sourceNumber));

    CopyColumn(result, stored, "NDfhNJuchID");
    result.SetValue("NDfhNJuchDenno",
                    Variant(OrderSlipNumber(call_, LongValue(stored, "NDfhNJuchID"))));
    CopyColumn(result, stored, "NDfhNSykhID");
    result.SetValue("NDfhNSykhDenno",
                    Variant(ShipmentSlipNumber(call_, LongValue(stored, "NDfhNSykhID"))));
  }

  void WriteDirectDelivery(ado::Recordset& result, int32_t destinationOldId, int32_t date) {
    ado::RecordsetPtr destination =
        destinationOldId != 0 ? CustomerAt(*customers_, destinationOldId, date) : nullptr;
    if (!destination) {
      // No destination, or one that is not valid on the slip date: shown as none.
      SetText(result, "NDfhNTmsm3Tcd", "");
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
  const int16_t kind_;
  const int16_t mode_;
  com::ComPtr<components::ICustomerLookup> customers_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> departments_;
  com::ComPtr<components::IBillingStatement> statements_;
};

}  // namespace

com::HRESULT ReadCustomerHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                int16_t kind, int16_t mode) {
  CustomerHeaderReader reader(call, kind, mode);
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    result.AddNew();
    reader.ReadRow(result, stored);
    result.Update();
  }
  return com::S_OK;
}

}  // namespace nuvndfregist

#include "server/sales/read/NDfReadSupplierHeader.h"

#include <span>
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

// Customer terms a supplier does not have.
constexpr std::string_view kZeroShorts[] = {"NDfhNTmsmBno", "NDfhNTmsmKake", "NDfhNTmsmKancyo",
                                            "NDfhNTmsmNJisya", "NDfhNTmsmNYosi"};

void CopyPairs(ado::Recordset& result, const ado::Recordset& master,
               std::span<const ColumnPair> pairs) {
  for (const ColumnPair& pair : pairs)
    CopyMasterValue(result, pair.result, master, pair.master);
}

// The first row of a master answer, or null without one.
ado::RecordsetPtr FirstRow(ado::RecordsetPtr rows) {
  if (!rows || rows->RecordCount() == 0)
    return nullptr;
  rows->MoveFirst();
  return rows;
}

class SupplierHeaderReader {
 public:
  SupplierHeaderReader(ReadCall& call, int16_t kind, int16_t mode)
      : call_(call),
        kind_(kind),
        mode_(mode),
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

  void ReadRow(ado::Recordset& result, const ado::Recordset& stored) {
    result.SetValue("NDfhResult", Variant(int32_t{0}));
    result.SetValue("NDfhPast", Variant(mode_));
    CopyColumns(result, stored, kHeaderKeyColumns);
    const int32_t date = LongValue(stored, "NDfhYmd1");

    WriteParty(result, stored, date);
    result.SetValue("NDfhNSstTo", Variant(int32_t{0}));
    const int32_t end = LatestStatementEnd(*statements_, 0, LongValue(result, "NDfhNTmsmOcdOldID"));
    if (end != 0)
      result.SetValue("NDfhNSstTo", Variant(end));
    WriteSourceSlip(result, stored);

    CopyColumn(result, stored, "NDfhNJuchID");
    result.SetValue("NDfhNJuchDenno",
                    Variant(OrderSlipNumber(call_, LongValue(stored, "NDfhNJuchID"))));
    result.SetValue("NDfhNSykhID", Variant(int32_t{0}));
    result.SetValue("NDfhNSykhDenno", Variant(int32_t{0}));
    result.SetValue("NDfhNTmsmDeliveryDays", Variant(int32_t{0}));
    result.SetValue("NDfhNTmsm3DeliveryDays", Variant(int32_t{0}));
    CopyColumn(result, stored, "NDfhTanmei");
    CopyColumn(result, stored, "NDfhTanOldID");
    WriteEmployee(*employees_, result, LongValue(stored, "NDfhTanOldID"), date);
    CopyColumn(result, stored, "NDfhBmnOldID");
    WriteDepartment(call_, *departments_, result, LongValue(stored, "NDfhBmnOldID"), date);
    CopyColumn(result, stored, "NDfhTekOldID");
    CopyColumn(result, stored, "NDfhCykOldID");
    WriteDirectDelivery(result, stored);

    CopyColumns(result, stored, kHeaderMiddleColumns);
    result.SetValue("NDfhMark", Variant(int16_t{0}));
    WriteHeaderProjects(call_, result, stored);
    CopyColumns(result, stored, kHeaderTailColumns);
  }

 private:
  ado::RecordsetPtr SupplierAt(int32_t oldId, int32_t date) {
    ado::RecordsetPtr row;
    framework::CheckComResult(suppliers_->ReadSupplier(oldId, date, row));
    return FirstRow(row);
  }

  void WriteParty(ado::Recordset& result, const ado::Recordset& stored, int32_t date) {
    const int32_t partner = LongValue(stored, "NDfhLink1OldID");
    ado::RecordsetPtr supplier = SupplierAt(partner, date);
    if (!supplier)
      RaiseMissingPartner(call_, "仕入先", partner, date);
    CopyPairs(result, *supplier, kSupplierNames);
    SetText(result, "NDfhContactAddress1",
            JoinedAddress(*supplier, "NRmsmAdoj", "NRmsmTav", "NRmsmAddress"));
    CopyPairs(result, *supplier, kSupplierContact);
    for (const std::string_view column : kZeroShorts)
      result.SetValue(column, Variant(int16_t{0}));

    // A purchase is paid on the payee's terms; a payment slip keeps the supplier's own.
    if (kind_ != 10)
      return;
    const int32_t payee = LongValue(*supplier, "NRmsmOcdOldID");
    if (payee == LongValue(*supplier, "NRmsmOldID"))
      return;
    if (ado::RecordsetPtr paid = SupplierAt(payee, date))
      CopyPairs(result, *paid, kPayeeTerms);
  }

  void WriteSourceSlip(ado::Recordset& result, const ado::Recordset& stored) {
    CopyColumn(result, stored, "NDfhNMithID");
    const int32_t source = LongValue(stored, "NDfhNMithID");
    int32_t number = 0;
    if (kind_ == 10) {
      number = ArrangementSlipNumber(call_, source);
    } else if (kind_ == 20) {
      number = SalesSideSlipNumber(call_, source);
    }
    result.SetValue("NDfhNMithDenno", Variant(number));
  }

  // A purchase shows the destination its order delivers to, as that order's date knew it.
  void WriteDirectDelivery(ado::Recordset& result, const ado::Recordset& stored) {
    SetText(result, "NDfhNTmsm3Tcd", "");
    SetText(result, "NDfhMatch3PersonLastName", "");
    SetText(result, "NDfhMatch3Person1stName", "");
    if (kind_ != 10)
      return;
    const std::optional<OrderHeader> order =
        GetOrderHeader(call_, LongValue(stored, "NDfhNJuchID"));
    if (!order || order->directDeliveryOldId <= 0)
      return;
    ado::RecordsetPtr destination;
    framework::CheckComResult(
        customers_->ReadCustomer(order->directDeliveryOldId, order->date, destination));
    destination = FirstRow(destination);
    if (!destination)
      return;
    result.SetValue("NDfhCykOldID", Variant(order->directDeliveryOldId));
    CopyMasterValue(result, "NDfhNTmsm3Tcd", *destination, "NTmsmTcd");
    CopyMasterValue(result, "NDfhMatch3PersonLastName", *destination, "NTmsmPersonLastName");
    CopyMasterValue(result, "NDfhMatch3Person1stName", *destination, "NTmsmPerson1stName");
  }

  ReadCall& call_;
  const int16_t kind_;
  const int16_t mode_;
  com::ComPtr<components::ISupplierLookup> suppliers_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> departments_;
  com::ComPtr<components::IBillingStatement> statements_;
  com::ComPtr<components::ICustomerLookup> customers_;
};

}  // namespace

com::HRESULT ReadSupplierHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& stored,
                                int16_t kind, int16_t mode) {
  SupplierHeaderReader reader(call, kind, mode);
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    result.AddNew();
    reader.ReadRow(result, stored);
    result.Update();
  }
  return com::S_OK;
}

}  // namespace nuvndfregist

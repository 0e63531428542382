#include "server/monthly/ExpansionMasters.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/ComponentIds.h"
#include "platform/components/DataInterfaces.h"
#include "platform/schema/RecordRows.h"
#include "server/framework/ComFailure.h"
#include "server/monthly/NMonSupport.h"

namespace nmon {
namespace {

using com::Variant;
using framework::CheckComResult;

constexpr int32_t kCustomerQuery = 61;
constexpr int32_t kSupplierQuery = 62;
constexpr int32_t kEntryEmployeeQuery = 37;

// The master row of `key` valid at `date`, read through the master query `queryNumber` of
// `clsid`, filled into a record by `fill`. E_INVALIDARG when there is none.
template <class Record, class Fill>
Record ReadMaster(const com::CLSID& clsid, int32_t queryNumber, const char* keyColumn, int32_t key,
                  int32_t date, const std::string& userContext, Fill fill) {
  auto master = CreateComponent<components::IMasterQuery>(clsid);
  components::QueryConditionsPtr query;
  CheckComResult(master->CreateQuery(queryNumber, query));
  if (!query)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  CheckComResult(query->Equal(keyColumn, Variant(key)));
  CheckComResult(query->SetReferenceDate(date));
  ado::RecordsetPtr rows;
  CheckComResult(master->Open(query.get(), userContext, 3, 0, 1, rows));
  if (!rows || HasNoRows(*rows)) {
    throw com::ComError(com::E_INVALIDARG, std::string(keyColumn) + " " + std::to_string(key) +
                                               " is not in its master at " + std::to_string(date));
  }
  rows->MoveFirst();
  Record record;
  fill(record, *rows);
  rows->Close();
  return record;
}

PartnerKeys CustomerKeys(int32_t partnerId, int32_t date, const std::string& userContext) {
  auto read = [&](int32_t id) {
    return ReadMaster<nuvschema::CustomerRecord>(components::kClsidCustomerMasterQueryComponent,
                                                 kCustomerQuery, "NTmsmOldID", id, date,
                                                 userContext, nuvschema::FillCustomerRecord);
  };
  const auto partner = read(partnerId);
  const auto billing = read(partner.NTmsmOcdOldID);
  return {billing.NTmsmOldID,
          {partner.NTmsmNEmsT1OldID, partner.NTmsmNEmsT2OldID, partner.NTmsmNEmsT3OldID},
          {billing.NTmsmNEmsT1OldID, billing.NTmsmNEmsT2OldID, billing.NTmsmNEmsT3OldID},
          partner.NTmsmEmployeeOldID,
          billing.NTmsmEmployeeOldID};
}

PartnerKeys SupplierKeys(int32_t partnerId, int32_t date, const std::string& userContext) {
  auto read = [&](int32_t id) {
    return ReadMaster<nuvschema::SupplierRecord>(components::kClsidSupplierMasterQueryComponent,
                                                 kSupplierQuery, "NRmsmOldID", id, date,
                                                 userContext, nuvschema::FillSupplierRecord);
  };
  const auto partner = read(partnerId);
  const auto billing = read(partner.NRmsmOcdOldID);
  return {billing.NRmsmOldID,
          {partner.NRmsmNEmsR1OldID, partner.NRmsmNEmsR2OldID, partner.NRmsmNEmsR3OldID},
          {billing.NRmsmNEmsR1OldID, billing.NRmsmNEmsR2OldID, billing.NRmsmNEmsR3OldID},
          partner.NRmsmEmployeeOldID,
          billing.NRmsmEmployeeOldID};
}

}  // namespace

PartnerKeys ReadPartnerKeys(bool sales, int32_t partnerId, int32_t date,
                            const std::string& userContext) {
  return sales ? CustomerKeys(partnerId, date, userContext)
               : SupplierKeys(partnerId, date, userContext);
}

int32_t DepartmentOf(int32_t employee, int32_t date, const std::string& userContext) {
  // A partner without an employee is common and must not stop the slip: no lookup for it, and
  // so no employee rows.
  if (employee == 0)
    return 0;
  return ReadMaster<nuvschema::EntryEmployeeRecord>(
             components::kClsidEntryEmployeeComponent, kEntryEmployeeQuery, "SEEntryEmployeeOldID",
             employee, date, userContext, nuvschema::FillEntryEmployeeRecord)
      .SEEntrySoshikiOldID;
}

}  // namespace nmon

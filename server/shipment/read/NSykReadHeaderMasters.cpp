#include "server/shipment/read/NSykReadHeaderMasters.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadRows.h"

namespace nuvnsykregist::read {

HeaderMasters::HeaderMasters(const ShipmentCall& call)
    : call_(call),
      customers_(
          call.Create<components::ICustomerLookup>(components::kClsidCustomerLookupComponent)),
      employees_(
          call.Create<components::IEmployeeReader>(components::kClsidEmployeeReaderComponent)),
      departments_(
          call.Create<components::IMasterQuery>(components::kClsidDepartmentMasterComponent)) {}

ado::RecordsetPtr HeaderMasters::Customer(int32_t oldId, int32_t date) const {
  ado::RecordsetPtr rows;
  framework::CheckComResult(customers_->ReadCustomer(oldId, date, rows));
  return rows;
}

ado::RecordsetPtr HeaderMasters::Employee(int16_t kind, int32_t oldId, const std::string& code,
                                          int32_t date) const {
  ado::RecordsetPtr rows;
  framework::CheckComResult(employees_->ReadEmployee(kind, oldId, code, date, rows));
  return rows;
}

ado::RecordsetPtr HeaderMasters::Department(const com::Variant& oldId, int32_t date) const {
  return framework::ComponentQuery::Master(*departments_, components::kQueryDepartments)
      .Equal("SoshikiOldID", oldId)
      .ReferenceDate(date)
      .Open(call_.userContext, 3, 3, 1);
}

int32_t HeaderMasters::SlipNumber(const com::CLSID& component, int32_t table, const char* idColumn,
                                  const char* numberColumn, int32_t id) const {
  const auto slips = call_.Create<components::ITableQueryFactory>(component);
  const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*slips, table)
                                     .Equal(idColumn, com::Variant(id))
                                     .Open(call_.userContext, 3, 3, 3);
  const ado::Recordset* first = FirstRow(rows);
  return first != nullptr ? nuvtools::LongValue(*first, numberColumn) : 0;
}

}  // namespace nuvnsykregist::read

/*
 * Reads customers, employees and departments at a date through components handed over at
 * construction. Customers and employees have reader methods of their own, whose codes are checked
 * here; departments go through the general master query.
 */
#include "server/framework/HeaderMasterReads.h"

#include <utility>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"

namespace framework {

// Takes over the three component pointers but keeps only a reference to the user context, so that
// string must outlive this object.
HeaderMasterReads::HeaderMasterReads(const std::string& userContext,
                                     com::ComPtr<components::ICustomerLookup> customers,
                                     com::ComPtr<components::IEmployeeReader> employees,
                                     com::ComPtr<components::IMasterQuery> departments)
    : userContext_(userContext),
      customers_(std::move(customers)),
      employees_(std::move(employees)),
      departments_(std::move(departments)) {}

ado::RecordsetPtr HeaderMasterReads::Customer(int32_t oldId, int32_t date) const {
  ado::RecordsetPtr rows;
  // The check comes before the return, so a failing code never passes for a result.
  CheckComResult(customers_->ReadCustomer(oldId, date, rows));
  return rows;
}

ado::RecordsetPtr HeaderMasterReads::Employee(int16_t kind, int32_t oldId, const std::string& code,
                                              int32_t date) const {
  ado::RecordsetPtr rows;
  CheckComResult(employees_->ReadEmployee(kind, oldId, code, date, rows));
  return rows;
}

ado::RecordsetPtr HeaderMasterReads::Department(const com::Variant& oldId, int32_t date) const {
  return ComponentQuery::Master(*departments_, components::kQueryDepartments)
      .Equal("SoshikiOldID", oldId)
      .ReferenceDate(date)
      .Open(userContext_, 3, 3, 1);
}

}  // namespace framework

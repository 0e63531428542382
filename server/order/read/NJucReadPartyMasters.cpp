/*
 * Creates the master components once for a header step and puts dated questions to them. The
 * customer flag given to the constructor fixes which party master exists and, through side_, which
 * one Party asks. The party and employee lookups raise a failed result before returning rows, so
 * an empty recordset means no match.
 */
#include "server/order/read/NJucReadPartyMasters.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::read {

// Keeps a reference to the call, which must outlive this object because Department still uses its
// user context.
PartyMasters::PartyMasters(const OrderCall& call, bool customer)
    : call_(call), side_(PartyMaster::Of(customer)) {
  if (customer) {
    customers_ =
        call.Create<components::ICustomerLookup>(components::kClsidCustomerLookupComponent);
  } else {
    suppliers_ =
        call.Create<components::ISupplierLookup>(components::kClsidSupplierLookupComponent);
  }
  employees_ = call.Create<components::IEmployeeReader>(components::kClsidEmployeeReaderComponent);
  departments_ = call.Create<components::IMasterQuery>(components::kClsidDepartmentMasterComponent);
  // On the customer side customers_ is already set and suppliers_ stays null; only Party's
  // supplier branch uses suppliers_.
  if (!customer) {
    customers_ =
        call.Create<components::ICustomerLookup>(components::kClsidCustomerLookupComponent);
  }
}

// Defined here, where the component interfaces are complete types; the header only declares them
// forward.
PartyMasters::~PartyMasters() = default;

ado::RecordsetPtr PartyMasters::Party(int32_t oldId, int32_t date) {
  if (side_.customer)
    return Customer(oldId, date);
  ado::RecordsetPtr rows;
  framework::CheckComResult(suppliers_->ReadSupplier(oldId, date, rows));
  return rows;
}

ado::RecordsetPtr PartyMasters::Customer(int32_t oldId, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(customers_->ReadCustomer(oldId, date, rows));
  return rows;
}

ado::RecordsetPtr PartyMasters::Employee(int32_t oldId, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      employees_->ReadEmployee(components::IEmployeeReader::kByOldId, oldId, "", date, rows));
  return rows;
}

ado::RecordsetPtr PartyMasters::EmployeeByCode(const std::string& code, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      employees_->ReadEmployee(components::IEmployeeReader::kByCode, 0, code, date, rows));
  return rows;
}

// Takes the id as a variant so the slip's column value goes to the filter without being converted
// here.
ado::RecordsetPtr PartyMasters::Department(const com::Variant& oldId, int32_t date) {
  return framework::ComponentQuery::Master(*departments_, components::kQueryDepartments)
      .Equal("SoshikiOldID", oldId)
      .ReferenceDate(date)
      .Open(call_.userContext, 3, 3, 1);
}

}  // namespace nuvnjucregist::read

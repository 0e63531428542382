/*
 * Reads customers or suppliers through one class. The constructor creates the component for one
 * side, and from then on a non-null customers_ sends each read to the customer lookup, a null one
 * to the supplier lookup.
 */
#include "server/sales/common/SalesPartners.h"

#include <utility>

#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"

namespace nuvndfregist {

PartnerLookup::PartnerLookup(const framework::PartnerSide& side, framework::ErrorText& errorText,
                             std::source_location where)
    : side_(side) {
  // Passing `where` on keeps the caller's position in the refusal; left out, the default argument
  // would name this line. side_ is a reference, so the PartnerSide must outlive this object.
  if (side.party == framework::PartnerSide::Party::Customer) {
    customers_ = CreateComponent<components::ICustomerLookup>(side.lookup, errorText, where);
  } else {
    suppliers_ = CreateComponent<components::ISupplierLookup>(side.lookup, errorText, where);
  }
}

ado::RecordsetPtr PartnerLookup::Read(int32_t oldId, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(customers_ ? customers_->ReadCustomer(oldId, date, rows)
                                       : suppliers_->ReadSupplier(oldId, date, rows));
  return rows;
}

ado::RecordsetPtr PartnerLookup::Rows(int32_t oldId, int32_t date) {
  return framework::CheckedRows(Read(oldId, date));
}

ado::RecordsetPtr PartnerLookup::At(int32_t oldId, int32_t date) {
  ado::RecordsetPtr rows = Read(oldId, date);
  // Tested before MoveFirst, which ADO fails on an empty recordset. With two rows the caller gets
  // both, standing on the first.
  if (!rows || rows->RecordCount() == 0)
    return nullptr;
  rows->MoveFirst();
  return rows;
}

ado::RecordsetPtr PartnerLookup::AtCode(const std::string& code, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(customers_ ? customers_->ReadCustomerByCode(code, date, rows)
                                       : suppliers_->ReadSupplierByCode(code, date, rows));
  if (!rows || rows->RecordCount() == 0)
    return nullptr;
  rows->MoveFirst();
  return rows;
}

}  // namespace nuvndfregist

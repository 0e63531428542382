// The masters a slip header is read against, created together for one header step: the party's
// master (customers for order-received slips, suppliers for purchase orders), the employees, the
// departments and, on the supplier side, the customers (a direct delivery destination is always
// a customer). Each question answers the master's rows valid at a date, no row when there is
// none; a failing master raises its COM error.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"
#include "server/order/common/OrderFwd.h"
#include "server/order/read/NJucReadHeaderFields.h"

namespace components {
class ICustomerLookup;
class IEmployeeReader;
class IMasterQuery;
class ISupplierLookup;
}  // namespace components

namespace nuvnjucregist::read {

class PartyMasters {
 public:
  // Creates the masters: customer side the customers, employees and departments; supplier side
  // the suppliers, employees, departments and customers. NJUCREG_E_CREATE_IF when one cannot be
  // created.
  PartyMasters(const OrderCall& call, bool customer);
  ~PartyMasters();
  PartyMasters(const PartyMasters&) = delete;
  PartyMasters& operator=(const PartyMasters&) = delete;

  const PartyMaster& side() const { return side_; }

  // The party's (or its billing party's) master row.
  ado::RecordsetPtr Party(int32_t oldId, int32_t date);
  // A customer's row (the direct delivery destination).
  ado::RecordsetPtr Customer(int32_t oldId, int32_t date);
  // An employee by id, or by code.
  ado::RecordsetPtr Employee(int32_t oldId, int32_t date);
  ado::RecordsetPtr EmployeeByCode(const std::string& code, int32_t date);
  // A department by the id value as the slip holds it (query 32).
  ado::RecordsetPtr Department(const com::Variant& oldId, int32_t date);

 private:
  const OrderCall& call_;
  const PartyMaster side_;
  com::ComPtr<components::ICustomerLookup> customers_;
  com::ComPtr<components::ISupplierLookup> suppliers_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> departments_;
};

}  // namespace nuvnjucregist::read

// The masters a shipment slip's header is read or refreshed against, created together for the
// step: customers, employees and departments, each read at the slip's date, and the numbers of
// the slips it was taken over from. Every failing call is raised as the component's COM error.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace com {
class Variant;
}

namespace nuvnsykregist::read {

class HeaderMasters {
 public:
  explicit HeaderMasters(const ShipmentCall& call);

  ado::RecordsetPtr Customer(int32_t oldId, int32_t date) const;
  // `kind`: components::IEmployeeReader::kByOldId (by `oldId`) or kByCode (by `code`).
  ado::RecordsetPtr Employee(int16_t kind, int32_t oldId, const std::string& code,
                             int32_t date) const;
  ado::RecordsetPtr Department(const com::Variant& oldId, int32_t date) const;
  // The slip number of a linked slip (an estimate, an order); 0 when it is gone.
  int32_t SlipNumber(const com::CLSID& component, int32_t table, const char* idColumn,
                     const char* numberColumn, int32_t id) const;

 private:
  const ShipmentCall& call_;
  com::ComPtr<components::ICustomerLookup> customers_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> departments_;
};

}  // namespace nuvnsykregist::read

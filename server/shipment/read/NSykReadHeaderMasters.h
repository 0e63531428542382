// The masters a shipment slip's header is read or refreshed against, created together for the
// step: customers, employees and departments, each read at the slip's date, and the numbers of
// the slips it was taken over from. Every failing call is raised as the component's COM error.
#pragma once

#include <cstdint>

#include "platform/com/Guid.h"
#include "server/framework/HeaderMasterReads.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

class HeaderMasters : public framework::HeaderMasterReads {
 public:
  explicit HeaderMasters(const ShipmentCall& call);

  // The slip number of a linked slip (an estimate, an order); 0 when it is gone.
  int32_t SlipNumber(const com::CLSID& component, int32_t table, const char* idColumn,
                     const char* numberColumn, int32_t id) const;

 private:
  const ShipmentCall& call_;
};

}  // namespace nuvnsykregist::read

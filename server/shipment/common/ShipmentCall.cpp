#include "server/shipment/common/ShipmentCall.h"

#include "platform/schema/EmptyLayouts.h"
#include "server/shipment/common/NSykRegistBase.h"

namespace nuvnsykregist {

void ShipmentCall::Refuse(com::HRESULT code, std::string_view message,
                          std::source_location where) const {
  base.Refuse(code, message, where);
}

ado::RecordsetPtr ShipmentCall::EmptyLayout(std::string_view layout) const {
  ado::RecordsetPtr rows;
  if (com::FAILED(nuvschema::MakeEmptyRecordset(layout, rows)) || !rows)
    Refuse(NSYKREG_E_CREATE_SCHEMA, kTextEmptySchema);
  return rows;
}

}  // namespace nuvnsykregist

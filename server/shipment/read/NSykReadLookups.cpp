#include "server/shipment/read/NSykReadLookups.h"

#include <utility>

#include "server/framework/ComFailure.h"
#include "server/sales/NDfReadInterface.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::read {
namespace {

using nuvndfregist::INUVONDfRead;

// One call of the sales slip reader that answers a recordset through `out`.
template <class Call>
Lookup Forward(const ShipmentCall& call, Call&& ask) {
  const auto reader = call.Create<INUVONDfRead>(nuvndfregist::kClsidNUVONDfRead);
  com::IDispatch* rows = nullptr;
  const com::HRESULT hr = ask(*reader, &rows);
  // Held before the check: a recordset answered with a failure is released, never handed out.
  DispatchPtr owned = DispatchPtr::Attach(rows);
  framework::CheckComResult(hr);
  return {std::move(owned), hr};
}

}  // namespace

Lookup GetCustomerRows(const ShipmentCall& call, int16_t kind, int32_t customerOldId, int16_t staff,
                       int16_t department, int32_t date) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.GetNDfhNTmsm(kind, customerOldId, staff, department, date, out);
  });
}

Lookup GetProductRows(const ShipmentCall& call, int16_t kind, com::IDispatch* conditions,
                      int32_t date) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.GetNDfNSmsm(kind, conditions, date, out);
  });
}

Lookup GetTaxRates(const ShipmentCall& call) {
  return Forward(
      call, [&](INUVONDfRead& reader, com::IDispatch** out) { return reader.GetNDfNTaxRate(out); });
}

Lookup GetDisplayPrices(const ShipmentCall& call, int16_t kind, int32_t customerOldId,
                        int32_t productOldId) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.GetNDfDispPrice(kind, customerOldId, productOldId, out);
  });
}

Lookup GetDisplayStock(const ShipmentCall& call, int32_t productOldId, int32_t warehouseOldId,
                       int32_t date) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.GetNDfDispZaiko(productOldId, warehouseOldId, date, out);
  });
}

Lookup GetCreditLimit(const ShipmentCall& call, com::IDispatch* header, com::IDispatch* lines) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.CheckLimitAmount2(kShipmentSlip, header, lines, out);
  });
}

}  // namespace nuvnsykregist::read

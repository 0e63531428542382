#include "server/order/read/NJucReadLookups.h"

#include "server/framework/ComFailure.h"
#include "server/order/common/OrderCall.h"
#include "server/sales/NDfReadInterface.h"

namespace nuvnjucregist::read {
namespace {

using nuvndfregist::INUVONDfRead;

// One call of the sales slip reader that answers a recordset through `out`.
template <class Lookup>
DispatchPtr Forward(const OrderCall& call, Lookup&& lookup) {
  const auto reader = call.Create<INUVONDfRead>(nuvndfregist::kClsidNUVONDfRead);
  com::IDispatch* rows = nullptr;
  const com::HRESULT hr = lookup(*reader, &rows);
  DispatchPtr owned = DispatchPtr::Attach(rows);
  framework::CheckComResult(hr);
  return owned;
}

}  // namespace

DispatchPtr GetPartnerRows(const OrderCall& call, int16_t kind, int32_t partnerOldId, int16_t staff,
                           int16_t department, int32_t date) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.GetNDfhNTmsm(kind, partnerOldId, staff, department, date, out);
  });
}

DispatchPtr GetProductRows(const OrderCall& call, int16_t kind, com::IDispatch* conditions,
                           int32_t date) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.GetNDfNSmsm(kind, conditions, date, out);
  });
}

DispatchPtr GetTaxRates(const OrderCall& call) {
  return Forward(
      call, [&](INUVONDfRead& reader, com::IDispatch** out) { return reader.GetNDfNTaxRate(out); });
}

DispatchPtr GetDisplayPrices(const OrderCall& call, int16_t kind, int32_t partnerOldId,
                             int32_t productOldId) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.GetNDfDispPrice(kind, partnerOldId, productOldId, out);
  });
}

DispatchPtr GetDisplayStock(const OrderCall& call, int32_t productOldId, int32_t warehouseOldId,
                            int32_t date) {
  return Forward(call, [&](INUVONDfRead& reader, com::IDispatch** out) {
    return reader.GetNDfDispZaiko(productOldId, warehouseOldId, date, out);
  });
}

}  // namespace nuvnjucregist::read

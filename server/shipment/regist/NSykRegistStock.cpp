#include "server/shipment/regist/NSykRegistStock.h"

#include <string>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {

com::HRESULT UpdateStock(const ShipmentCall& call, const StockChange& change,
                         ado::Recordset& header, ado::Recordset& lines) {
  const auto stock =
      call.Create<components::IStockBalanceSlip>(components::kClsidStockBalanceComponent);
  // The component takes a 2-byte switch; a mode it cannot carry is refused as it refuses any
  // mode but -1 and 0.
  if (change.mode != -1 && change.mode != 0)
    throw com::ComError(com::E_INVALIDARG, "The stock mode must be -1 or 0.");
  const com::HRESULT hr =
      stock->ApplySlip(change.slipKind, &header, &lines, static_cast<int16_t>(change.mode),
                       std::string(change.programClass), change.vendorType, std::string());
  framework::CheckComResult(hr);
  return hr;
}

}  // namespace nuvnsykregist::regist

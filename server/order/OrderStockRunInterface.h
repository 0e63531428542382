// A second face of the registering class NUVONJucRegist for a server that registers many
// purchase orders in one business call (the arrangement server: one order per arrangement line).
// Each order moves the stock table twice (its backlog and its arrangement figures) through the
// stock component; gathered, the orders of a run hand each product's and warehouse's moves over
// once, summed.
//
// Contract:
//   - GatherStock starts a run on this object: from then on, each purchase order of kind 86 it
//     inserts keeps its stock moves in the object instead of handing them to the stock component.
//     Every other method and kind moves the stock at once, as always.
//   - ApplyGatheredStock, a writing business call like the others, hands what was gathered to the
//     stock component (summed per product and warehouse) and ends the run. It must be called
//     inside the same business call as the inserts, before anything reads the stock table; a
//     caller that fails before it drops the run with its call (whose writes roll back). A run
//     that gathered nothing moves nothing; without a run it does nothing.
//   - Results as the class's other methods (NJucRegistInterface.h): a failing stock component's
//     error, NJUCREG_E_CREATE_IF when it cannot be created.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace nuvnjucregist {

class IOrderStockRun : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{6B1F0C52-3E8A-4D57-9C1B-7A2D4F8E9B13}");
  virtual com::HRESULT GatherStock() = 0;
  virtual com::HRESULT ApplyGatheredStock() = 0;

 protected:
  ~IOrderStockRun() = default;
};

}  // namespace nuvnjucregist

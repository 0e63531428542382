// The fronts of the shipment, arrangement and statement servers as their screens call them, in
// the clerk's name, beside the sales and order fronts of BooksSite.h. Each is made at its first
// use, so that a run that takes none of their roads needs none of their modules.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "support/BooksSite.h"

namespace books_test {

inline constexpr int16_t kShipmentKind = 25;
inline constexpr int16_t kArrangementKind = 86;
inline constexpr char kShipmentProgram[] = "J9460";
inline constexpr char kArrangementProgram[] = "P5240";

class OtherFronts {
 public:
  // ---- Shipment slips (NUVONSykRegistWrap)

  // A new shipment slip of order received `order` (number `number`, of `partner`) as the
  // shipment screen proposes it: its header refreshed from the masters, then the order's open
  // lines taken over. A proposal the server refuses (NSykhResult not 0) answers E_FAIL.
  com::HRESULT ProposeShipment(int32_t order, int32_t number, int32_t partner, ClientSlip& slip);
  com::HRESULT InsertShipment(const ClientSlip& slip, int32_t& id);
  com::HRESULT UpdateShipment(int32_t id, const ClientSlip& slip);
  com::HRESULT DeleteShipment(int32_t id);
  com::HRESULT ReadShipment(int32_t id, ClientSlip& slip);
  com::HRESULT ApproveShipment(int32_t id, const Variant& updateTime, bool approve);
  // Cancels the slip's remainder in transit on `date` (with a disposal slip of customer
  // `disposalPartner` when that is not 0), or restores it.
  com::HRESULT CloseShipment(int32_t id, const Variant& updateTime, bool cancel, int32_t date,
                             int32_t disposalPartner);

  // ---- Arrangement slips (NUVOHanTehaiWrap)

  com::HRESULT InsertArrangement(const ClientSlip& slip, int32_t& id);
  com::HRESULT UpdateArrangement(int32_t id, const ClientSlip& slip);
  com::HRESULT DeleteArrangement(int32_t id);
  com::HRESULT ReadArrangement(int32_t id, ClientSlip& slip);
  // With the slip's purchase orders as stored (their kinds, ids and update times).
  com::HRESULT ApproveArrangement(int32_t id, bool approve);

  // ---- Statements (NUVONSstMaking, a new object for each run)

  // The statements of `kind` (2 billing, 0 payment) of May 2024, closing day 31.
  com::HRESULT MakeStatements(int16_t kind);
  com::HRESULT DeleteStatements(int16_t kind);

 private:
  nuvnsykregist::INUVONSykRegistWrap& Shipments();
  nuvhantehai::INUVOHanTehaiWrap& Arrangements();

  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> shipments_;
  com::ComPtr<nuvhantehai::INUVOHanTehaiWrap> arrangements_;
};

}  // namespace books_test

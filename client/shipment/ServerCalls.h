// The shipment screen's calls to the servers: the shipment front for its slips, the sales slip
// front for the tax-rate table and the order-received front for the order a shipment is made
// from. Every call passes this screen's constants: slip kind 25 (80 for an order, 90 for an
// estimate), program class "J9460", vendor type 999 and an empty identity (the servers take the
// caller from the platform's identity). Each call creates its front for itself and releases it on
// every path; nothing is kept between calls, so the registration worker and the screen's thread
// never share an object.
//
// Failures: a front that cannot be created is com::ComError(E_FAIL), a failing method its
// HRESULT with the front's error information, a missing answer E_POINTER. The caller shows them
// (the document's ShowComError) and keeps its state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace slipkit {
struct FetchedSlip;
}

namespace j9460 {

inline constexpr int16_t kOrderReceivedKind = 80;
inline constexpr int16_t kEstimateKind = 90;
inline constexpr char kProgramClass[] = "J9460";
inline constexpr int16_t kVendorType = 999;

// A stored slip as the shipment front answers it.
struct LoadedSlip {
  int32_t minimumSalesDate = 0;  // pMinimumNDfhYmd1
  int32_t rights = 0;            // pNSykRight
  int32_t state = 0;             // pNSykSts
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// A slip the front built or refreshed: its header row and its lines (none when it sent none).
struct BuiltSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// The order-received slip a shipment ships from.
using OrderSlipAnswer = slipkit::FetchedSlip;

namespace fronts {

// The shipment front.
ado::RecordsetPtr InsertSlip(ado::Recordset& header, ado::Recordset& lines, bool numberTyped);
void UpdateSlip(int32_t slipId, ado::Recordset& header, ado::Recordset& lines);
void DeleteSlip(int32_t slipId);
void UpdateStickyNote(int32_t slipId, int16_t lineNumber, int16_t flag, const std::string& text);
int32_t TakeSlipNumber();
// Whether a stored shipment slip already carries slip number `number`.
bool SlipNumberTaken(int32_t number);
LoadedSlip LoadSlip(int32_t slipId);
ado::RecordsetPtr CustomerOf(int32_t customerId, int16_t staff, int16_t department, int32_t date);
ado::RecordsetPtr ProductsOf(ado::Recordset& instruction, int32_t date);
int32_t LastSlipId();
// The previous or next slip the condition row lets through; 0 when none.
int32_t PrevSlipId(ado::Recordset& condition);
int32_t NextSlipId(ado::Recordset& condition);
// The last prices of a product for a customer; null when there is none.
ado::RecordsetPtr LastPrices(int32_t customerId, int32_t productId);
int32_t LastSlipDate();
ado::RecordsetPtr StockOf(int32_t productId, int32_t warehouseId, int32_t date);
BuiltSlip Refresh(ado::Recordset& header, ado::Recordset& lines);
// A shipment built from the order-received slip (80) or estimate (90) the header names; an
// empty answer when there is nothing to build from.
BuiltSlip TakeOver(int16_t sourceKind, ado::Recordset& header);
// Whether the lines of `ids` (one slot a line, 0 where no line is asked about) may go.
bool MayDeleteLines(int32_t orderId, const std::array<int32_t, 200>& ids);
ado::RecordsetPtr CheckLimitAmount(ado::Recordset& header, ado::Recordset& lines);

// Releases the locks of the slip edited and of its order, in that order (a lock of 0 is none).
// A failing release throws, the second then not released.
void UnlockSlipRecords(int32_t slipLock, int32_t orderLock);

// The sales slip front: the tax-rate table.
ado::RecordsetPtr TaxRateTable();
// The order-received front: the order of `orderId`.
OrderSlipAnswer OrderSlip(int32_t orderId);

}  // namespace fronts
}  // namespace j9460

// The slip kinds (the slip tables' Dkbn columns) and line kinds (the line tables' Mkbn columns)
// the order, shipment and arrangement servers tell apart, and the tax lines' numbering, named
// once. A module's call header brings them into the module's namespace (using namespace
// framework::slipkinds), so that its steps name them as their own.
#pragma once

#include <cstdint>

namespace framework {
inline namespace slipkinds {

inline constexpr int16_t kShipmentSlip = 25;       // shipment (NSykhDkbn, NsykdDkbn)
inline constexpr int16_t kSalesSlip = 50;          // sales (NDfhDkbn)
inline constexpr int16_t kOrderReceivedSlip = 80;  // order received (NJuchDkbn, NJucdDkbn)
inline constexpr int16_t kPurchaseOrderSlip = 85;  // purchase order (NJuchDkbn, NJucdDkbn)

inline constexpr int16_t kGoodsLine = 0;  // a goods line
inline constexpr int16_t kNoTaxLine = 4;  // a line that carries no tax
inline constexpr int16_t kTaxLine = 7;    // a line that only carries tax

// The line number (the Eda column) of a slip's first tax line; the goods lines count from 0.
inline constexpr int16_t kFirstTaxLineNumber = 10001;

}  // namespace slipkinds
}  // namespace framework

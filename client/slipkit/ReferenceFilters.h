// The filters of the product and project reference windows that the slip screens share, so a
// window offers just what the slip's own checks and server then take.
#pragma once

#include <cstdint>
#include <string>

namespace nuvclient {
class CNUVOMaster2;
}

namespace slipkit {

// The products' system kind (NSmsmSyskbn) of those kept for one side: a sales-side slip
// (order received, shipment, sales) refuses those kept for purchases, a purchase-side one those
// kept for sales; kind 0 serves both.
inline constexpr int16_t kSalesOnlyProduct = 1, kPurchaseOnlyProduct = 2;

// The product kind (NSmsmMkbn) of a percent line (a discount by rate).
inline constexpr int16_t kPercentProduct = 3;

// Leaves out of the product window the products a slip of the side refuses. A "one of" on the
// kinds taken would hide a kind the server does not refuse.
void LeaveOutProductsOfOtherSide(nuvclient::CNUVOMaster2& products, bool salesSide);

// Leaves out of the product window the products whose 16-bit `column` holds `value`.
void LeaveOutProductsWith(nuvclient::CNUVOMaster2& products, const char* column, int16_t value);

// Narrows the project window to the projects of `classCode` begun on or before `date`: the
// project check refuses one that starts after the slip's date.
void FilterProjectsBegunBy(nuvclient::CNUVOMaster2& projects, const std::string& classCode,
                           int32_t date);

}  // namespace slipkit

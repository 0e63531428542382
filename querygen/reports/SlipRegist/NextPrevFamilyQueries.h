// Next and previous slip queries of order-received, estimate, shipment and arrangement slips.
// The first three have the shape of NextPrevBlocks.h on their own family builder and step on the
// header id; the arrangement query is a plain statement of its own. next is not 0 for the next
// slip, 0 for the previous one.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Kind 80 (orders received) takes the customer conditions, 85 (purchase orders) the supplier
// conditions and keeps a line unless the slip's NJuchKamoku is 3 and the line's quantity 0; any
// other kind has no party conditions and reads no party field.
std::string MakeNJucNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t next);
// Customer conditions for every kind.
std::string MakeNMitNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t next);
std::string MakeNSykNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t next);
// Arrangement slips that an order-received slip refers to, stepping on HanTehaiID; the product
// code is matched by containment.
std::string MakeHanTehaiNextPrevQuery(const ConditionReader& condition, int32_t next);

}  // namespace qgen

// The linked order, purchase order or shipment slip of a reflected slip replaced by a new
// version follows the difference between the two versions, not the whole new slip.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"

namespace nuvndfregist {

class CNDfRegist;
struct RegistCall;

namespace regist {

// `replacedId` is the NDfhID of the version being replaced. Answers the last layout creation's
// code, or the last stock update's result on the order road.
com::HRESULT UpdateLinkedSlipsOnUpdate(const RegistCall& call, CNDfRegist& self, int32_t replacedId,
                                       ado::Recordset& header, ado::Recordset& lines,
                                       std::string_view programClass, int16_t vendorType);

}  // namespace regist
}  // namespace nuvndfregist

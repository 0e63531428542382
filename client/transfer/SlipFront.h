// The calls every slip type makes around its slip front: the sales slip front itself, the empty
// recordsets of a named layout, a failed call raised with the front's description, and the
// range the slip's amount total and outer tax together must keep.
#pragma once

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace transfer::slipfront {

// ComError (E_FAIL) when the front cannot be created.
com::ComPtr<nuvndfregist::INUVONDfRegistWrap> SalesFront();

// An empty recordset of the layout; ComError (E_FAIL) when it cannot be made.
ado::RecordsetPtr EmptyLayout(std::string_view name);

// Throws the failed call's ComError with the description the callee left, else `what`.
[[noreturn]] void Raise(com::HRESULT hr, std::string_view what);

// The amount total plus the outer tax total lies within ±9,999,999,999.
bool TotalsInRange(com::Currency amounts, com::Currency outerTax);

}  // namespace transfer::slipfront

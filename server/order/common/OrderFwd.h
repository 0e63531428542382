// What the order server's step headers name without using: the recordsets a step reads and
// writes, the project cache it fills, and the call it runs in (server/order/common/OrderCall.h).
#pragma once

namespace ado {
class Recordset;
}
namespace framework {
class CPJManager;
}

namespace nuvnjucregist {
struct OrderCall;
}  // namespace nuvnjucregist

// What the reader's step headers name without using: the recordsets a step reads and writes and
// the call it runs in (NDfReadCall.h).
#pragma once

namespace ado {
class Recordset;
}

namespace nuvndfregist {
struct ReadCall;
}  // namespace nuvndfregist

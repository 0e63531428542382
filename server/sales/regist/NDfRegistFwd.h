// What the registering steps' headers name without using: the recordsets a step reads and writes
// and the call it runs in (NDfRegistCall.h).
#pragma once

namespace ado {
class Recordset;
}

namespace nuvndfregist {
struct RegistCall;
}  // namespace nuvndfregist

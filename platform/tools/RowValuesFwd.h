// The row and the value that the value readers take, declared for the headers that only name
// them.
#pragma once

namespace ado {
class Recordset;
}
namespace com {
class Variant;
}

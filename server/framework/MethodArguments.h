// The arguments of a business class's COM methods as their bodies take them. A client hands a
// recordset as a DISPATCH object; a body asks for the recordset it carries here, once for every
// server class.
#pragma once

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace framework {

// The recordset `argument` carries: null for a null argument and for an object that is no
// recordset (E_NOINTERFACE); any other failure of QueryInterface is raised as a COM error with
// its code (CheckComResult).
ado::RecordsetPtr RecordsetArgument(com::IDispatch* argument);

}  // namespace framework

// Whether every master a slip names exists and is in use on the slip's dates: the header's
// partner, employee and department (NDfRegistMasterChecks), then per line the product with its
// class periods, the warehouse, the account, the line's partner and the three projects. The
// checks answer true (valid) or false and leave the refusal to their caller; on the way they
// refill the object's product and warehouse caches, which later steps of the same call read.
// A validity period (from, to) holds a date d when from <= d < to. The call's project cache must
// be loaded first (CheckSlipProjects).
#pragma once

#include <cstdint>

namespace ado {
class Recordset;
}

namespace nuvndfregist {

struct RegistCall;

namespace regist {

// The header check of the slip's side (kinds 10, 20 supplier; 30, 50, 60 customer; any other the
// warehouses), then CheckLineMasters at the header's NDfhYmd1 and NDfhYmd3.
bool CheckMasters(const RegistCall& call, ado::Recordset& header, ado::Recordset& details);

// The lines' masters at `slipDate` and, for sales lines whose arrival date is set and differs
// from it, at `arrivalDate`. The first failing line ends the check. The call's product and
// warehouse caches are emptied first and then hold the products (and, for kinds 10, 30 and 50, the
// warehouses in use at the arrival date) the lines name. NDFREG_E_CREATE_IF when a master component
// cannot be created.
bool CheckLineMasters(const RegistCall& call, ado::Recordset& details, int32_t slipDate,
                      int32_t arrivalDate);

}  // namespace regist
}  // namespace nuvndfregist

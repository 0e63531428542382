// The stock ledger list: one row per stock row of NZms whose product (valid at sh_stddate by both
// its windows, with its three classes and its name), warehouse and, when a range asks for it,
// supplier pass the report's conditions, with the carried-over quantity of sh_transferday;
// ordered by warehouse code, optionally a class code (sh_prtorder), and product code.
#pragma once

#include <string>

#include "querygen/builder/ConditionReader.h"

namespace qgen {

// Reads sh_stddate, the class ranges and sh_prtorder (sh_betsuid only when sh_prtorder picks a
// class), sh_hinmei, the warehouse range and sh_gotoid, sh_transferday, the supplier, product and
// location ranges and the NZmsHkbn bounds (2-byte integers only). A missing field throws the
// recordset's error.
std::string MakeStockLedgerQuery(const ConditionReader& condition);

}  // namespace qgen

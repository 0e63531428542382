// What the master code query answers for a direct-delivery destination: the partner columns the
// sales slip form reads, with one row or none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace sales_test {

// The destination "直送商事" (person "倉庫", id 4242) as the query finds it, with `result`, or no
// row when `result` is none.
inline ado::RecordsetPtr DestinationRows(const std::string& code, std::optional<int32_t> result,
                                         int32_t deliveryDays, int32_t realEndDate) {
  using com::Variant;
  ado::RecordsetPtr rows = ado::MakeRecordset({{"NTmsmResult", ado::adInteger},
                                               {"NTmsmTcd", ado::adVarWChar, 20},
                                               {"NTmsmPersonLastName", ado::adVarWChar, 40},
                                               {"NTmsmPerson1stName", ado::adVarWChar, 40},
                                               {"NTmsmOldID", ado::adInteger},
                                               {"NTmsmDeliveryDays", ado::adInteger},
                                               {"NTmsmRealEndDate", ado::adInteger}});
  if (result) {
    std::vector<Variant> row{Variant(*result),    Variant(code),          Variant("直送商事"),
                             Variant("倉庫"),     Variant(int32_t{4242}), Variant(deliveryDays),
                             Variant(realEndDate)};
    rows->AppendRow(row);
    rows->MoveFirst();
  }
  return rows;
}

}  // namespace sales_test

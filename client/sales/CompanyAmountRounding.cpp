/*
 * Reads one column of the company settings row afresh on each call, taking a missing row and an
 * empty or null value alike as 0.
 */
#include "client/sales/CompanyAmountRounding.h"

#include "client/sales/CompanySettingsRow.h"
#include "platform/ado/Recordset.h"

namespace j6360 {

int16_t ReadCompanyAmountRounding() {
  const ado::RecordsetPtr rows = ReadCompanySettingsRow();
  if (!rows)
    return 0;
  const com::Variant value = rows->GetValue("CompLastHasuuWayHanbai");
  return value.IsEmpty() || value.IsNull() ? int16_t{0} : value.ToI2();
}

}  // namespace j6360

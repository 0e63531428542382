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

int16_t AmountRoundingOfCode(int16_t code, int16_t current) {
  switch (code) {
    case 0:
      return 1;
    case 1:
      return 0;
    case 2:
      return 2;
    default:
      return current;
  }
}

}  // namespace j6360

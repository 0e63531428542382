/*
 * Fills the slip date bounds from one read of the company settings row, with the end of the data
 * period supplied by the caller.
 */
#include "client/sales/CompanyDateBounds.h"

#include <string_view>

#include "client/sales/CompanySettingsRow.h"
#include "platform/ado/Recordset.h"

namespace j6360 {
namespace {

int32_t DateColumn(const ado::Recordset& rows, std::string_view name) {
  // A settings row that lacks the column gives 0, the same as an empty value, and GetValue is not
  // reached.
  if (rows.FieldIndex(name) < 0)
    return 0;
  const com::Variant value = rows.GetValue(name);
  return value.IsEmpty() || value.IsNull() ? 0 : value.ToI4();
}

}  // namespace

SlipDateBounds ReadSlipDateBounds(int32_t latestTermEnd) {
  const ado::RecordsetPtr rows = ReadCompanySettingsRow();
  SlipDateBounds bounds;
  bounds.last = latestTermEnd;
  // Without a settings row only `last` is set; the other bounds keep their defaults.
  if (!rows)
    return bounds;
  bounds.first = DateColumn(*rows, "CompLastStartDate");
  bounds.lowest = bounds.first;
  bounds.closing = DateColumn(*rows, "CompLastDenCloseDateUri");
  bounds.project2Start = DateColumn(*rows, "CompLastIntroduceDatePj2");
  bounds.project3Start = DateColumn(*rows, "CompLastIntroduceDatePj3");
  bounds.deliveryDays = DateColumn(*rows, "CompLastDeliveryDays");
  return bounds;
}

}  // namespace j6360

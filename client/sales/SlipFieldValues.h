// What the form writes into the slip by field code (the codes the view and the document share),
// and the small rules of a new line's warehouse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/sales/SalesSlipRecords.h"
#include "platform/com/Variant.h"

namespace j6360 {

class SlipFieldValues {
 public:
  // Stores `value` into the header field or the field of line `line` that `code` names; an
  // unknown code stores nothing. A value that cannot take the field's type throws
  // com::ComError and the field keeps its value.
  static void SetFieldValue(SalesSlip& slip, int code, int line, const com::Variant& value);
  // The warehouse of a new line from the product's warehouse code and the organisation's.
  static std::u16string ChooseWarehouseCode(std::u16string_view product,
                                            std::u16string_view organisation);
};

}  // namespace j6360

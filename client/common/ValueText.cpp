/*
 * Reads variants as text or money through ChangeType and turns amounts into text for cells, giving
 * "" or 0 where a conversion fails.
 */
#include "client/common/ValueText.h"

#include "platform/com/HResult.h"

namespace nuvclient {

std::string ValueText(const com::Variant& value) {
  com::Variant text;
  if (value.IsEmpty() || value.IsNull() || com::FAILED(value.ChangeType(com::VT_BSTR, text)))
    return {};
  return text.bstr();
}

com::Currency ValueMoney(const com::Variant& value) {
  com::Variant number;
  if (value.IsEmpty() || value.IsNull() || com::FAILED(value.ChangeType(com::VT_CY, number)))
    return {};
  return number.cy();
}

std::string MoneyText(const com::Currency& value) {
  return ValueText(com::Variant(value));
}

// The cell receives the amount's text, not a currency variant.
com::Variant MoneyCell(const com::Currency& value) {
  return com::Variant(MoneyText(value));
}

}  // namespace nuvclient

#include "client/common/TypedFigures.h"

namespace nuvclient {

com::Currency ParseTypedFigure(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',' && c != ' ')
      digits.push_back(c);
  }
  com::Currency value;
  return com::SUCCEEDED(com::Currency::FromText(digits, value)) ? value : com::Currency();
}

bool IsWholeFigure(com::Currency value) {
  return value.raw() % com::Currency::kScale == 0;
}

std::string RateText(com::Currency value) {
  return IsWholeFigure(value) ? value.ToText() + ".0" : value.ToText();
}

}  // namespace nuvclient

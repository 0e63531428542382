#include "server/statement/making/StatementText.h"

#include "platform/com/Text.h"

namespace nsst {

std::string RightAligned(std::string_view text, size_t width) {
  const size_t length = com::text::Utf16Length(text);
  std::string aligned;
  if (length < width)
    aligned.assign(width - length, ' ');
  aligned += text;
  return aligned;
}

int64_t WholePercent(com::Currency rate) {
  return rate.raw() / 100;
}

std::string MarkedAmount(com::Currency amount) {
  const int64_t yen = amount.raw() / com::Currency::kScale;
  const std::string digits = std::to_string(yen < 0 ? -yen : yen);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      grouped += ',';
    grouped += digits[i];
  }
  return std::string("\\") + (yen < 0 ? "-" : "") + grouped;
}

}  // namespace nsst

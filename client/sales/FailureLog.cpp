/*
 * Turns a slip into text, header first and then its lines, and lets the kit put the time and error
 * text to it.
 */
#include "client/sales/FailureLog.h"

namespace j6360 {

std::string FailureLogPath() {
  return slipkit::FailureLogPath("J6360.log");
}

std::u16string FailureLogEntry(const win::LocalTime& now, std::string_view errorText,
                               const SalesSlip& slip, std::span<const RowCodes> codes,
                               bool showCosts) {
  std::u16string text;
  AppendHeaderText(text, &slip.header);
  // A row beyond the end of `codes` is written with four zero codes instead of reading past the
  // span.
  for (int n = 0; n < SalesSlip::kLines && slip.lines[n].NDfNSmsmOldID > 0; ++n)
    AppendDetailLineText(text, slip.lines[n],
                         static_cast<size_t>(n) < codes.size() ? codes[n] : RowCodes{0, 0, 0, 0},
                         showCosts);
  return slipkit::FailureLogEntry(now, errorText, text);
}

}  // namespace j6360

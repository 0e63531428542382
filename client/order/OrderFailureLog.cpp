/*
 * Builds the log text of a queued slip, header first and then its lines, and leaves the path and
 * the framing of the entry to the kit.
 */
#include "client/order/OrderFailureLog.h"

namespace j5240 {

std::string FailureLogName(bool orderReceived) {
  return orderReceived ? "J5240.log" : "P5240.log";
}

std::string FailureLogPath(bool orderReceived) {
  return slipkit::FailureLogPath(FailureLogName(orderReceived));
}

std::u16string FailureLogEntry(const win::LocalTime& now, std::string_view errorText,
                               const RegistrationQueueItem& item, std::u16string_view programId,
                               const TextMode& mode) {
  std::u16string text;
  const OrderSlipBlock& block = *item.block;
  OrderSlipText::AppendHeaderText(text, block.header, programId, mode.orderReceived);
  // The size test comes first, so a full slip never reads past its last line; product ids 12, 0, 7
  // write one line.
  for (size_t n = 0; n < OrderSlipBlock::kLines && block.lines[n].NJucdNSmsmOldID >= 1; ++n)
    OrderSlipText::AppendLineText(text, block.lines[n], item.memos[n], mode);
  return slipkit::FailureLogEntry(now, errorText, text);
}

}  // namespace j5240

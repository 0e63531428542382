// The accounting link's say before a slip is registered: whether the journal entries the slip
// will post have their account settings.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "client/sales/SalesSlipRecords.h"
#include "platform/vexlink/Vexlink.h"

namespace j6360 {

class SlipChecks {
 public:
  // The entries sent: the header, then each line that is used or carries an order-received
  // line, unless it is of line kind 4.
  static std::vector<vexlink::CHKDENINFO> AccountingEntries(const SalesSlip& slip,
                                                            std::span<const int32_t> used);
  // False when some entry lacks its setting and none lies outside the journal link.
  static bool AccountingLinkAccepts(std::span<const vexlink::ChkDenResultEnum> results);
  // Asks the accounting link about the slip; database failures are thrown.
  static bool CheckAccountingLink(const SalesSlip& slip, std::span<const int32_t> used);
};

}  // namespace j6360

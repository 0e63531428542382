// Whether a sales slip lies in a period already closed: its stock carried over (the company's
// carry-over date on or after the slip's date) or its billing closed (a credit sale whose
// customer's statements reach its billing date). Registering, deleting or changing the approval
// of such a slip asks the clerk first; the rules here decide which question.
#pragma once

#include <cstdint>

#include "client/sales/SalesSlipRecords.h"

namespace j6360 {

struct ClosedState {
  bool carriedOver = false;
  bool billed = false;
};

class ClosedPeriod {
 public:
  // A credit sale (class 0) whose customer's statements were closed on or after its billing
  // date. A customer without statements (end 0) has billed nothing.
  static bool Billed(const SalesSlipHeader& header);
  // The stock of `date` was carried over; a carry-over date of 0 or below means none.
  static bool CarriedOver(int32_t carryOverDate, int32_t date);

  // Registering or deleting: the slip as typed, and for a stored slip also as it was loaded
  // (the earlier of the two sales dates; billed when either copy is).
  static ClosedState ForRegistration(const SalesSlipHeader& working, const SalesSlipHeader& saved,
                                     bool stored, int32_t carryOverDate);
  // Changing the approval of the slip shown.
  static ClosedState ForApproval(const SalesSlipHeader& header, int32_t carryOverDate);

  // The question of a registration or deletion: 1827, 1824, 1825, or 0 when nothing is closed.
  static int32_t RegistrationMessage(ClosedState state);
  // The question of an approval change; null when nothing is closed.
  static const char* ApprovalText(ClosedState state);

  // The company's approval mode of sales slips ("CompLastDenApproveModeUriage"; 1: an approval
  // reflects the slip into stock and billing, so changing it in a closed period is confirmed).
  // A company without its settings row has mode 0; failures are thrown as com::ComError.
  static int16_t CompanyApprovalMode();
};

}  // namespace j6360

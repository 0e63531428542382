/*
 * Two date tests, for stock carry-over and for billing, make up a ClosedState, from which the
 * message functions pick the question. Nothing is kept between calls, and the company settings are
 * read only for the approval mode. An answer of 0 or null tells the caller there is nothing to
 * ask.
 */
#include "client/sales/ClosedPeriod.h"

#include <algorithm>

#include "client/sales/CompanySettingsRow.h"
#include "platform/tools/NumericValues.h"

namespace j6360 {

bool ClosedPeriod::Billed(const SalesSlipHeader& header) {
  // The closing day itself counts: with statements closed to 20240331, a billing date of 20240331
  // is billed and 20240401 is not.
  return header.NDfhDenku == 0 && header.NDfhNSstTo > 0 && header.NDfhNSstTo >= header.NDfhYmd2;
}

bool ClosedPeriod::CarriedOver(int32_t carryOverDate, int32_t date) {
  return carryOverDate > 0 && carryOverDate >= date;
}

ClosedState ClosedPeriod::ForRegistration(const SalesSlipHeader& working,
                                          const SalesSlipHeader& saved, bool stored,
                                          int32_t carryOverDate) {
  int32_t date = working.NDfhYmd1;
  bool billed = Billed(working);
  if (stored) {
    // The earlier date decides, so a stored slip of 20240331 retyped as 20240410 is still tested
    // at 20240331.
    date = std::min(date, saved.NDfhYmd1);
    billed = billed || Billed(saved);
  }
  return {CarriedOver(carryOverDate, date), billed};
}

ClosedState ClosedPeriod::ForApproval(const SalesSlipHeader& header, int32_t carryOverDate) {
  return {CarriedOver(carryOverDate, header.NDfhYmd1), Billed(header)};
}

int32_t ClosedPeriod::RegistrationMessage(ClosedState state) {
  // Tested before the single cases, which would otherwise hide the other half of the state.
  if (state.carriedOver && state.billed)
    return 1827;
  if (state.carriedOver)
    return 1824;
  return state.billed ? 1825 : 0;
}

const char* ClosedPeriod::ApprovalText(ClosedState state) {
  if (state.carriedOver && state.billed)
    return "在庫の繰越と請求が済んだ期間の伝票の承認状態を変更しようとしています。\n"
           "続行してよろしいですか。";
  if (state.carriedOver)
    return "在庫の繰越が済んだ期間の伝票の承認状態を変更しようとしています。\n"
           "続行してよろしいですか。";
  if (state.billed)
    return "請求が済んだ期間の伝票の承認状態を変更しようとしています。\n"
           "続行してよろしいですか。";
  return nullptr;
}

int16_t ClosedPeriod::CompanyApprovalMode() {
  const ado::RecordsetPtr settings = ReadCompanySettingsRow();
  return settings ? nuvtools::ShortValue(*settings, "CompLastDenApproveModeUriage") : int16_t{0};
}

}  // namespace j6360

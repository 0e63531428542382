// CSearchDlg (dialog 19020, 条件指示): the conditions the order screen finds stored slips by:
// slip dates, slip numbers, partner code and name, product code and name, an input period, the
// input user, and the reflection or approval state. The captions follow the mode (受注 or 発注);
// the partner reference lists customers (order received) or suppliers (purchase order). It works
// on a copy of the caller's SlipSearchCondition; on IDOK the caller reads condition() back.
//
// Whether the input period was in use at the last OK is kept per area as SEARCH_CHECK of the
// mode's section (J5240 or P5240). User-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "client/order/SlipSearchCondition.h"
#include "client/slipkit/SlipSearchDialog.h"

namespace j5240 {

class CSearchDlg : public slipkit::SlipSearchDialog {
 public:
  static constexpr ui::UINT kTemplateId = 19020;
  static constexpr int32_t kDateFrom = 19127, kDateTo = 19128, kNumbers = 19130;
  static constexpr int32_t kPartnerCode = 19131, kPartnerRef = 19132, kPartnerName = 19133;
  static constexpr int32_t kProductCode = 19134, kProductRef = 19135, kProductName = 19136;
  static constexpr int32_t kInputPeriod = 19138, kInputFrom = 19139, kInputTo = 19141;
  static constexpr int32_t kAllUsers = 19143, kChosenUser = 19144, kUserName = 19145;
  static constexpr int32_t kUserSelect = 19146;
  static constexpr int32_t kAllSlips = 19209, kReflected = 19211, kNotReflected = 19212;
  static constexpr int32_t kApproved = 19215, kNotApproved = 19216;
  static constexpr int32_t kOk = 19077, kCancel = 19078;

  // `orderReceived` chooses the captions and masters; `caption` titles the dialog's boxes.
  CSearchDlg(bool orderReceived, std::string programId, std::string caption);
};

}  // namespace j5240

// CSearchDlg (dialog 1028, 条件指示): the conditions the shipment screen finds its stored slips
// by: ship dates, slip numbers, customer code and name, product code and name, an input period,
// the input user, and the reflection or approval state. It works on a copy of the view's
// ShipmentSearchCondition; on IDOK the view reads condition() back. Whether the input period
// was in use at the last OK is kept per area as SEARCH_CHECK of the section "J9460".
// User-interface thread.
#pragma once

#include <cstdint>

#include "client/shipment/SearchCondition.h"
#include "client/slipkit/SlipSearchDialog.h"

namespace j9460 {

class CSearchDlg : public slipkit::SlipSearchDialog {
 public:
  static constexpr ui::UINT kTemplateId = 1028;
  static constexpr int32_t kDateFrom = 1052, kDateTo = 1054, kNumbers = 1055;
  static constexpr int32_t kCustomerCode = 1056, kCustomerName = 1057;
  static constexpr int32_t kProductCode = 1058, kProductName = 1059;
  static constexpr int32_t kCustomerRef = 1010, kProductRef = 1012, kUserSelect = 1014;
  static constexpr int32_t kUserName = 1025, kInputPeriod = 1061;
  static constexpr int32_t kInputFrom = 1062, kInputTo = 1064;
  static constexpr int32_t kAllUsers = 1066, kChosenUser = 1067;
  static constexpr int32_t kAllSlips = 1069, kApproved = 1070, kNotApproved = 1071;
  static constexpr int32_t kReflected = 1072, kNotReflected = 1073;
  static constexpr int32_t kOk = 1076, kCancel = 1075;

  CSearchDlg();
};

}  // namespace j9460
